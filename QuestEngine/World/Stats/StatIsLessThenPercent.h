#pragma once
#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Variables/References.h"
#include "GameCore/Services/Conditions/ACondition.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// True while the stat's fraction is at or below `_percent` (0 to 1).
class StatIsLessThenPercent : public GameCore::ACondition {
public:
    static void Describe(Engine::Type<StatIsLessThenPercent>& type);

    bool Value() const override { return _percent.Value() >= _stat->Percentage(); }

private:
    Engine::Ref<StatType> _stat;
    GameCore::FloatReference _percent;
};

}  // namespace QuestEngine
