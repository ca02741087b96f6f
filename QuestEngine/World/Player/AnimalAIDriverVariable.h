#pragma once
#include "Engine/Animals/AnimalAIControl.h"
#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/World/Player/AnimalEvents.h"

namespace QuestEngine {

/// Holds an animal's AI control for the run; it stores and loads nothing.
class AnimalAIDriverVariable : public GameCore::SavableVariable<Engine::Ref<Engine::AnimalAIControl>> {
public:
    static void Describe(Engine::Type<AnimalAIDriverVariable>& type);

    using SavableVariable::SetValue;
    /// Takes the other variable's value.
    void SetValue(AnimalAIDriverVariable* other);
    /// The value write as wiring reaches it, from a converter's typed event.
    void SetValue(Engine::AnimalAIControl* control) {
        SetValue(Engine::Ref<Engine::AnimalAIControl>(control));
    }
    /// Gives the held AI control a target.
    void SetTarget(Engine::Transform* target);

    operator Engine::AnimalAIControl*() { return Value().Get(); }

    void SaveValue() override {}
    void LoadValue() override {}
    WiredEventAnimalAIDriver& _onValueChanged() override { return onValueChanged; }

private:
    WiredEventAnimalAIDriver onValueChanged;
};

}  // namespace QuestEngine
