/*
 * Names the condition's stat and limit for the type system, on top of what its ACondition base
 * describes.
 */
#include "QuestEngine/World/Stats/StatIsLessThenPercent.h"

namespace QuestEngine {

void StatIsLessThenPercent::Describe(Engine::Type<StatIsLessThenPercent>& type) {
    type.Base<GameCore::ACondition>()
        .Field("_stat", &StatIsLessThenPercent::_stat)
        .Field("_percent", &StatIsLessThenPercent::_percent);
}

}  // namespace QuestEngine
