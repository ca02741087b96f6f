/*
 * Fights one wild creature from the first butt to the bounty, with key presses and the game's own
 * walking helper. The fixture starts the shipped game on a temporary save with an offscreen
 * window, and the test picks the nearest creature that will not flee. Each round then closes in,
 * notes whether the target is marked, butts, and notes whether the creature has turned on the
 * alpaca. What was seen is gathered over the rounds and judged after the fight.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "Engine/Core/Entity.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Outline.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Window/Window.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "Hatchery/Spawner.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/ShippedGame.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {
namespace {

using Engine::KeyCode;

/// The wild creatures of the shipped game, met through the keys: the alpaca walks up to one that
/// stands its ground and butts it with Space until it is beaten.
class WildTest : public ::testing::Test {
protected:
    WildTest()
        : _driver("SDL_VIDEODRIVER", "offscreen"),
          window(std::make_unique<Engine::Window>(Engine::Window::Options{"wild", 640, 360, true, false})),
          renderer(std::make_unique<Engine::Renderer>(*window)) {
        game.DrawEvery(*renderer, 0);  // drawn only for its picture
        game.Start();
    }
    ~WildTest() override {
        for (KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::Space})
            Engine::Input::Release(key);
    }

    /// The nearest creature about that does not run from the alpaca.
    CreatureAI::CreatureAISystem* NearestFighter() {
        CreatureAI::CreatureAISystem* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        // A spawned slot can be empty, and an entity may lack the AI component, so both are tested
        // before use. The first creature that qualifies beats the starting maximum, and on a tie
        // the earlier one stays. The result is null if none qualifies.
        for (const auto& spawned : game.Get<Hatchery::Spawner>("/Wild").Spawned()) {
            auto* ai = spawned ? spawned->GetComponent<CreatureAI::CreatureAISystem>() : nullptr;
            if (!ai || ai->IsDead() || ai->Behaviour() == CreatureAI::BehaviorType::Cautious) continue;
            const float distance = glm::distance(ai->GetTransform().Position(), game.PlayerPosition());
            if (distance < best) best = distance, nearest = ai;
        }
        return nearest;
    }
    GameCore::IntVariable& Coins() { return game.Asset<GameCore::IntVariable>("Data/Wallet/Coins"); }

    // The order matters. The video driver is set before the window opens, the window exists before
    // the renderer that is built on it, and the save folder before the game that gets its path.
    // Destruction runs backwards, so the game goes before the renderer it was told to draw with.
    EnvironmentVariable _driver;
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::Renderer> renderer;
    TempFolder save;
    ShippedGame game{save.Path()};
};

TEST_F(WildTest, AButtedCreatureIsMarkedFightsBackAndIsBeatenForItsBounty) {
    game.Seconds(1);
    CreatureAI::CreatureAISystem* fighter = NearestFighter();
    ASSERT_NE(fighter, nullptr) << "the wild keeps creatures about the alpaca";
    Engine::Entity& creature = fighter->GetEntity();
    // Noted before the fight, so the bounty shows as a gain whatever the wallet held.
    const int coins = Coins().Value();
    bool marked = false, foughtBack = false;
    // The limit of 60 rounds ends the test if the creature cannot be beaten.
    for (int round = 0; round < 60 && !fighter->IsDead(); ++round) {
        // Facing it, from a step away, as a person would turn to it.
        const glm::vec3 there = fighter->GetTransform().Position();
        const glm::vec3 here = game.PlayerPosition();
        // Backs off along the line from the creature to the alpaca. With the creature at x = 0 and
        // the alpaca at x = 2, the goal is x = 4, from where the next walk turns to face it.
        if (glm::distance(here, there) < 2.5f)
            game.WalkTo(there + glm::normalize(here - there) * 4.0f, 1.5f, 10);
        // The position is read again, as the creature may have moved during the step back.
        game.WalkTo(fighter->GetTransform().Position(), 1.8f, 20);
        // Icon and outline must show at the same moment, and they are read before the butt, which
        // may end the fight.
        const bool markedNow =
            game.Shown("/Controls/Target/Icon") && creature.GetComponent<Engine::Outline>()->IsEnabled();
        marked = marked || markedNow;
        game.Tap(KeyCode::Space);
        if (markedNow) game.Picture("wild");
        game.Seconds(0.9f);
        // Compares addresses, so the target must be the alpaca's own transform. One round in which
        // it holds is enough.
        foughtBack = foughtBack || fighter->CurrentTarget() == &game.At("/Alpaca").GetTransform();
    }
    ASSERT_TRUE(fighter->IsDead()) << "beaten by butts alone";
    EXPECT_TRUE(marked) << "the target was marked on the screen and outlined";
    EXPECT_TRUE(foughtBack) << "it turned on the alpaca";
    game.Seconds(3);
    EXPECT_GT(Coins().Value(), coins) << "its bounty flew to the counter";
}

}  // namespace
}  // namespace Tests
