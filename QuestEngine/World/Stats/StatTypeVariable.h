/*
 * Holds a reference to one stat and raises an event typed for stats.
 */
#pragma once
#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// The stat offered for upgrade right now, for the upgrade screens; never stored.
class StatTypeVariable : public GameCore::SavableVariable<Engine::Ref<StatType>> {
public:
    static void Describe(Engine::Type<StatTypeVariable>& type);

    using SavableVariable::SetValue;
    // Both overloads end in the base's setter for references, which the using-declaration keeps
    // visible beside them.
    void SetValue(StatTypeVariable* other) { SetValue(GameCore::Checked(other).Value()); }
    void SetValue(StatType* stat) { SetValue(Engine::Ref<StatType>(stat)); }

    operator StatType*() { return Value().Get(); }

    // Saving and loading are deliberately empty, so neither changes the held stat.
    void SaveValue() override {}
    void LoadValue() override {}
    WiredEventStatType& _onValueChanged() override { return onValueChanged; }

private:
    WiredEventStatType onValueChanged;
};

}  // namespace QuestEngine
