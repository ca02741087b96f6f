#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/World/Damage/AttackCheck.h"
#include "QuestEngine/World/Damage/DamageValues.h"
#include "Tests/QuestEngine/World/WorldTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {

using Texts = std::vector<std::string>;

/// Writes what wiring hands it into one journal, as "what Name": "found Wolf", "hit Wolf by Alpaca 10".
class CombatLog : public Engine::Component {
public:
    static void Describe(Engine::Type<CombatLog>& type);
    static std::vector<std::string>& Lines();
    /// Registers the log and the probes below once; clears the journal.
    static void Prepare();

    void Found(Engine::Entity* entity) { Note("found", entity); }
    void Lost(Engine::Entity* entity) { Note("lost", entity); }
    void Chose(Engine::Transform* target) { Note("chose", target ? &target->GetEntity() : nullptr); }
    void Dropped(Engine::Transform* target) { Note("dropped", target ? &target->GetEntity() : nullptr); }
    void Hit(QuestEngine::DamageSystem::DamageValues* hit);
    void Say(std::string text) { Lines().push_back(std::move(text)); }
    void Air(bool inAir) { Lines().push_back(inAir ? "air true" : "air false"); }

private:
    static void Note(const std::string& what, const Engine::Entity* entity) {
        Lines().push_back(what + " " + (entity ? entity->Name() : "null"));
    }
};

/// Takes hits and writes them down as the log does, "took Name by Damager 10".
class DamageProbe : public Engine::Component, public QuestEngine::DamageSystem::IDamagable {
public:
    static void Describe(Engine::Type<DamageProbe>&) {}
    void GetDamage(QuestEngine::DamageSystem::DamageValues* hit) override;
};

/// Allows every target but those tagged "Friend".
class SparingResolver : public Engine::Component, public QuestEngine::ICanAttackResolver {
public:
    static void Describe(Engine::Type<SparingResolver>&) {}
    bool CanAttack(Engine::Entity* target) override { return target->Tag() != "Friend"; }
};

/// The lines of the combat log written since the last call.
Texts TakeLines();
/// Moves an entity and the physics world's view of its colliders at once.
void Place(Engine::Entity& entity, glm::vec3 position);

/// An engine on a scene of the test's, with the combat log cleared and its probes registered.
class CombatTest : public WorldTest {
protected:
    CombatTest() { CombatLog::Prepare(); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    void Place(const std::string& path, glm::vec3 position) { Tests::Place(At(path), position); }

    LogGuard guard;
};

}  // namespace Tests
