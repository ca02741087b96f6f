/*
 * Adds up frame time and, once the interval is reached, either takes a step off the stat or
 * reports it empty.
 */
#include "QuestEngine/World/Stats/StatConsumer.h"

#include "Engine/Runtime/Time.h"

namespace QuestEngine {

void StatConsumer::Describe(Engine::Type<StatConsumer>& type) {
    type.Field("_stat", &StatConsumer::_stat)
        .Field("_onStatEmpty", &StatConsumer::_onStatEmpty)
        .Field("consume_time", &StatConsumer::consume_time)
        .Field("consumeValue", &StatConsumer::consumeValue)
        .Field("elapsedTime", &StatConsumer::elapsedTime);
}

void StatConsumer::EveryFrame() {
    // Tested before this frame's time is added: with an interval of 1 and frames of 0.4, the sum
    // reaches 1.2 in the third frame and the fourth acts on it.
    if (elapsedTime >= consume_time.Value()) {
        elapsedTime = 0;
        if (_stat->Current_value() != 0) {
            _stat->SetCurrent_value(_stat->Current_value() - consumeValue.Value());
        } else {
            _onStatEmpty.Invoke();
        }
    }
    elapsedTime += Engine::Time::DeltaTime();
}

}  // namespace QuestEngine
