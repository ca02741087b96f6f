#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "Engine/Animals/Animal.h"
#include "Engine/Core/Entity.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/PathMover.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Window/Window.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/ShippedGame.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {
namespace {

using Engine::KeyCode;

/// The ship between the two harbours, played through the keys: the alpaca walks down the home pier
/// and aboard, sails across, walks off onto the far island and sails home again. With
/// ALPACA_PICTURE set, the moments along the way are drawn and saved there as pictures.
class VoyageTest : public ::testing::Test {
protected:
    VoyageTest()
        : _driver("SDL_VIDEODRIVER", "offscreen"),
          window(std::make_unique<Engine::Window>(Engine::Window::Options{"voyage", 640, 360, true, false})),
          renderer(std::make_unique<Engine::Renderer>(*window)) {
        game.DrawEvery(*renderer, 0);  // the long voyage is drawn only for its pictures
        game.Start();
        _ship = &game.Get<Engine::PathMover>("/Harbours/Ship");
        // Held, as its path changes while it rides the ship.
        _alpaca = &game.At("/Alpaca");
    }
    ~VoyageTest() override {
        for (KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D})
            Engine::Input::Release(key);
    }

    glm::vec3 At(const std::string& path) { return game.At(path).GetTransform().Position(); }
    Engine::Entity& Alpaca() { return *_alpaca; }
    Engine::PathMover& Ship() { return *_ship; }
    /// Walks down a pier from the shore and on until it is aboard and the ship sets off.
    void Board(const std::string& pier) {
        const glm::vec3 shore = At(pier);
        const glm::vec3 out = At(pier + "/Berth") - shore;
        game.WalkTo(shore - out * 0.3f, 2, 120);
        // Down the middle of the pier, a few steps at a time.
        for (float along : {0.2f, 0.4f, 0.6f, 0.75f, 0.88f})
            game.WalkTo(shore + out * along, 0.8f, 30);
        game.WalkTo(shore + out, 1.5f, 10);
        game.Seconds(0.5f);
        ASSERT_TRUE(Ship().IsMoving()) << "aboard at " << pier;
    }
    /// Waits until the ship has arrived and the alpaca walks again.
    void Arrive() {
        for (int second = 0; second < 70 && Ship().IsMoving(); ++second)
            game.Seconds(1);
        ASSERT_FALSE(Ship().IsMoving());
        game.Seconds(0.2f);
        EXPECT_EQ(Alpaca().Parent(), nullptr) << "free of the ship";
        EXPECT_TRUE(Alpaca().GetComponent<Engine::Animal>()->IsEnabled());
    }

    /// A picture of the moment, with an offer met on the way closed first.
    void Picture(const std::string& name) {
        game.Tap(KeyCode::Escape);
        game.Seconds(0.5f);
        game.Picture(name);
    }

    EnvironmentVariable _driver;
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::Renderer> renderer;
    TempFolder save;
    ShippedGame game{save.Path()};
    Engine::PathMover* _ship = nullptr;
    Engine::Entity* _alpaca = nullptr;
};

TEST_F(VoyageTest, TheShipCarriesTheAlpacaToTheFarIslandAndBack) {
    EXPECT_LT(glm::distance(_ship->GetTransform().Position(), At("/Harbours/HomePier/Berth")), 0.1f)
        << "it waits at the pier nearer the alpaca";
    Board("/Harbours/HomePier");
    Picture("voyage-aboard");
    EXPECT_EQ(Alpaca().Parent(), &_ship->GetEntity()) << "it rides on the deck";
    game.Seconds(20);
    const glm::vec3 atSea = Alpaca().GetTransform().Position();
    Picture("voyage-at-sea");
    EXPECT_GT(glm::distance(atSea, At("/Harbours/HomePier")), 60) << "out at sea";
    Arrive();
    Picture("voyage-arrived");
    EXPECT_LT(glm::distance(_ship->GetTransform().Position(), At("/Harbours/FarPier/Berth")), 0.5f);

    // Off the ship, along the pier and onto the far island's beach.
    const glm::vec3 far = At("/Harbours/FarPier");
    const glm::vec3 inland = far + (far - At("/Harbours/FarPier/Berth")) * 0.4f;
    game.WalkTo(inland, 2, 40);
    Picture("voyage-far-island");
    const auto& ground = game.Get<Engine::Terrain>("/FarIsland");
    const glm::vec3 there = game.PlayerPosition();
    EXPECT_NEAR(there.y, ground.SampleHeight(there.x, there.z), 0.3f) << "on the far island's ground";
    EXPECT_FALSE(Alpaca().GetComponent<Engine::Animal>()->IsSwimming());

    Board("/Harbours/FarPier");
    Arrive();
    EXPECT_LT(glm::distance(_ship->GetTransform().Position(), At("/Harbours/HomePier/Berth")), 0.5f)
        << "home again";
}

TEST_F(VoyageTest, TheHerdTakesItsPlacesOnDeckAndGoesAshoreAtTheOtherPier) {
    // A free alpaca tamed on the way down to the pier.
    auto& free = game.Asset<GameCore::TransformRuntimeSet>("Data/Herd/Free");
    Engine::Transform* member = free[0];
    for (int tries = 0; tries < 10 && glm::distance(member->Position(), game.PlayerPosition()) > 3; ++tries)
        game.WalkTo(member->Position(), 2.8f, 60);
    game.Seconds(0.3f);
    game.Tap(KeyCode::F);
    game.Seconds(0.5f);
    ASSERT_TRUE(game.Asset<GameCore::TransformRuntimeSet>("Data/Herd/Tamed").Contains(member));

    Board("/Harbours/HomePier");
    game.Seconds(5);
    EXPECT_EQ(member->GetEntity().Parent(), &game.At("/Harbours/Ship/Seats/A")) << "in its place on deck";
    EXPECT_FALSE(member->GetEntity().GetComponent<CreatureAI::CreatureAISystem>()->IsEnabled());
    Arrive();
    EXPECT_EQ(member->GetEntity().Parent(), nullptr) << "ashore";
    EXPECT_TRUE(member->GetEntity().GetComponent<CreatureAI::CreatureAISystem>()->IsEnabled());
    EXPECT_LT(glm::distance(member->Position(), At("/Harbours/FarPier")), 14) << "on the far pier";
}

}  // namespace
}  // namespace Tests
