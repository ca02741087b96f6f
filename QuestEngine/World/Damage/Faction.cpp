/*
 * Answers which side a faction takes towards another by looking for it in two authored lists,
 * which are independent of each other.
 */
#include "QuestEngine/World/Damage/Faction.h"

#include <algorithm>

namespace QuestEngine {

namespace {
// Compares pointers, not contents. A null faction is in no list, even when the list has an empty
// reference.
bool Holds(const std::vector<Engine::Ref<Faction>>& list, const Faction* other) {
    return other &&
           std::ranges::any_of(list, [other](const Engine::Ref<Faction>& f) { return f.Get() == other; });
}
}  // namespace

// Data may call: IsFriend(faction), IsEnemy(faction).
void Faction::Describe(Engine::Type<Faction>& type) {
    type.Field("_friends", &Faction::_friends)
        .Field("_emenies", &Faction::_emenies)
        .Operation("IsFriend", &Faction::IsFriend)
        .Operation("IsEnemy", &Faction::IsEnemy);
}

bool Faction::IsFriend(Faction* other) const {
    return Holds(_friends, other);
}

bool Faction::IsEnemy(Faction* other) const {
    return Holds(_emenies, other);
}

}  // namespace QuestEngine
