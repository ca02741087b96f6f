#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/References.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// Drains a stat by `consumeValue` every `consume_time` seconds; while it is empty, raises
/// `_onStatEmpty` once an interval instead.
class StatConsumer : public Engine::Component {
public:
    static void Describe(Engine::Type<StatConsumer>& type);

    void EveryFrame() override;

private:
    Engine::Ref<StatType> _stat;
    GameCore::WiredEvent _onStatEmpty;
    GameCore::FloatReference consume_time{1};
    GameCore::FloatReference consumeValue{1};
    float elapsedTime = 0;
};

}  // namespace QuestEngine
