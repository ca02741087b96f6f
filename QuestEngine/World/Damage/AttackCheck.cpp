/*
 * Answers whether an entity may be attacked, in two layers. A checker compares factions and keeps
 * its answer; the resolver asks each checker about the same target, then lets its logic combine
 * the kept answers into one.
 */
#include "QuestEngine/World/Damage/AttackCheck.h"

#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

// Data may call: FactionChecker.CanAttack(entity), CanAttackResolver.CanAttack(entity); read the
// property Value of a checker and haveChekers of a resolver.
void FactionChecker::Describe(Engine::Type<FactionChecker>& type) {
    type.Field("_myFacttion", &FactionChecker::_myFacttion)
        .Field("_value", &FactionChecker::_value)
        .Operation("CanAttack", &FactionChecker::CanAttack)
        .Property("Value", &FactionChecker::Value);
}

bool FactionChecker::CanAttack(Engine::Entity* target) {
    Engine::Ref<Engine::Entity> checked(target);
    IFactionOwner* owner = checked ? checked->GetComponent<IFactionOwner>() : nullptr;
    if (!owner) {
        _answer.reset();
        return Value();
    }
    const Faction& mine = GameCore::Checked(_myFacttion.Get());
    Faction* theirs = owner->CurrentFaction();
    // Being an enemy wins over being a friend, and a faction in neither list is attacked as well.
    // With only B among the friends, B gives false and an unlisted C gives true; so does an owner
    // whose current faction is null.
    _answer = mine.IsEnemy(theirs) || !mine.IsFriend(theirs);
    return Value();
}

void CanAttackResolver::Describe(Engine::Type<CanAttackResolver>& type) {
    type.Field("_defaultValue", &CanAttackResolver::_defaultValue)
        .Field("_logic", &CanAttackResolver::_logic)
        .Operation("CanAttack", &CanAttackResolver::CanAttack)
        .Property("haveChekers", &CanAttackResolver::haveChekers);
}

void CanAttackResolver::Woken() {
    _chekers.clear();
    for (ICanAttackChecker* checker : GetEntity().GetComponents<ICanAttackChecker>())
        _chekers.emplace_back(checker);
    _gathered = true;
}

bool CanAttackResolver::CanAttack(Engine::Entity* target) {
    if (_chekers.empty()) return _defaultValue;
    // Each checker is asked before the logic runs, because the logic is handed the elements and
    // not the target: it can only work from answers already stored.
    for (const Engine::Ref<GameCore::ILogicElement>& element : _chekers)
        dynamic_cast<ICanAttackChecker&>(*element).CanAttack(target);
    GameCore::LogicResover& logic = GameCore::Checked(_logic.Get());
    logic.Resolve(_chekers);
    return logic.Result();
}

}  // namespace QuestEngine
