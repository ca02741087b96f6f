#pragma once
#include <string>

#include "Engine/Core/Entity.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"
#include "Tests/QuestEngine/World/WorldTest.h"

namespace Tests {

/// A flat field 60 m square around the origin with a navigation mesh and both dispatchers, a second
/// field of 10 m square at (100, 0, 100) that no path joins to the first, and a player at /Player
/// (tagged Player, 1000 health for creatures to take). Creatures come from $Templates/Creature: a
/// wolf-sized body with all its companions, a radius detector, and the overrides given to Add.
class CreatureTest : public WorldTest {
protected:
    /// `body` is appended to the creature template's components (a model, say); `saved` keeps the
    /// settings on disk.
    void OpenField(const std::string& more = "", const std::string& body = "", bool saved = false);
    /// `settings` are fields of its CreatureAISystem, in the data's braces form without the braces.
    static std::string Creature(const std::string& name, Engine::Vector3 position,
                                const std::string& settings = "");

    CreatureAI::CreatureAISystem& AI(const std::string& path) {
        return Get<CreatureAI::CreatureAISystem>(path);
    }
    Engine::Entity& Player() { return At("/Player"); }
    /// What the player has left of its 1000.
    int PlayerHealth();
    void Play(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    static float Distance(const Engine::Entity& a, const Engine::Entity& b);
};

}  // namespace Tests
