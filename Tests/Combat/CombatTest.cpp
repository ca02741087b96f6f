/*
 * Records combat events as text in one shared list, so a test can compare what happened and in
 * what order. CombatLog and DamageProbe add lines, and TakeLines hands them over and leaves the
 * list empty. Prepare comes before a test's scene is built: it registers the test types and drops
 * lines left by an earlier test.
 */
#include "Tests/Combat/CombatTest.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Types/Register.h"

namespace Tests {

namespace {
std::string HitText(const QuestEngine::DamageSystem::DamageValues& hit) {
    // Either side may be missing and then reads as null, so a hit on Wolf without a damager begins
    // with "Wolf by null".
    const Engine::Entity* target = hit.Target();
    const Engine::Entity* damager = hit.Damager();
    return (target ? target->Name() : "null") + " by " + (damager ? damager->Name() : "null") + " " +
           std::to_string(hit.Amount());
}
}  // namespace

void CombatLog::Describe(Engine::Type<CombatLog>& type) {
    type.Operation("Found", &CombatLog::Found)
        .Operation("Lost", &CombatLog::Lost)
        .Operation("Chose", &CombatLog::Chose)
        .Operation("Dropped", &CombatLog::Dropped)
        .Operation("Hit", &CombatLog::Hit)
        .Operation("Say", &CombatLog::Say)
        .Operation("Air", &CombatLog::Air);
}

std::vector<std::string>& CombatLog::Lines() {
    static std::vector<std::string> lines;
    return lines;
}

void CombatLog::Hit(QuestEngine::DamageSystem::DamageValues* hit) {
    Lines().push_back("hit " + HitText(*hit));
}

void DamageProbe::GetDamage(QuestEngine::DamageSystem::DamageValues* hit) {
    // The first word tells the sources apart in the shared list: "took" comes from a probe, "hit"
    // from the log's own operation.
    CombatLog::Lines().push_back("took " + HitText(*hit));
}

void CombatLog::Prepare() {
    // A static local is initialised once, so the types are registered on the first call only,
    // while the list is cleared on every call.
    static const bool registered = [] {
        Engine::Register<CombatLog>("Tests.CombatLog");
        Engine::Register<DamageProbe>("Tests.DamageProbe");
        Engine::Register<SparingResolver>("Tests.SparingResolver");
        return true;
    }();
    (void)registered;
    Lines().clear();
}

Texts TakeLines() {
    Texts taken;
    // Swapping with an empty list takes and clears in one step, so each call returns just the
    // lines added since the one before.
    taken.swap(CombatLog::Lines());
    return taken;
}

void Place(Engine::Entity& entity, glm::vec3 position) {
    entity.GetTransform().SetPosition(position);
    // Brings physics up to date with the move at once, so that a query made right after it finds
    // the entity at its new place.
    Engine::Physics::SyncTransforms();
}

}  // namespace Tests
