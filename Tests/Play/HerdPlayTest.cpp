/*
 * Plays the shipped game through its keys to check the herd from finding an alpaca to finding it
 * again after a restart. The fixture starts the game on a temporary save folder, and the helpers
 * read the runtime sets of free and tamed animals and measure distances to the player. The test
 * walks, taps and waits, then stops and starts the game on the same folder to see what was stored.
 */
#include <gtest/gtest.h>

#include <limits>

#include <glm/glm.hpp>

#include "Engine/Core/Entity.h"
#include "Engine/Input/Input.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/World/Herd/Navigation/AllyPathNavigation.h"
#include "QuestEngine/World/Herd/Taming/AllyCreatureAI.h"
#include "Tests/Support/ShippedGame.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {
namespace {

using Engine::KeyCode;

/// The herd of the shipped game, played through the keys: the hearts lead to a free alpaca, F tames
/// it, it follows, and after quitting it is back and follows again.
class HerdPlayTest : public ::testing::Test {
protected:
    HerdPlayTest() { game.Start(); }
    ~HerdPlayTest() override {
        // A failed assertion can leave the test in the middle of a walk, so the keys are let go
        // here whatever happened.
        for (KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::F})
            Engine::Input::Release(key);
    }

    GameCore::TransformRuntimeSet& Set(const char* name) {
        return game.Asset<GameCore::TransformRuntimeSet>(std::string("Data/Herd/") + name);
    }
    // Returns null when no animal is free. Of two equally near the first one stays, as only a
    // smaller distance replaces it.
    Engine::Transform* NearestFree() {
        Engine::Transform* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        Set("Free").ForEach([&](Engine::Transform* animal) {
            const float distance = glm::distance(animal->Position(), game.PlayerPosition());
            if (distance < best) best = distance, nearest = animal;
        });
        return nearest;
    }
    // Unlike NearestFree, this ignores height, so a slope between the two does not count.
    float FromPlayer(const Engine::Transform& animal) {
        const glm::vec3 offset = animal.Position() - game.PlayerPosition();
        return glm::length(glm::vec2(offset.x, offset.z));
    }

    // Declared before the game, which is built from its path and destroyed first, while the folder
    // still exists.
    TempFolder save;
    ShippedGame game{save.Path()};
};

TEST_F(HerdPlayTest, TheHeartsLeadToAFreeAlpacaThatFTamesAndThatFollowsAgainAfterARestart) {
    game.Seconds(1);
    EXPECT_EQ(Set("Free").Count(), 4) << "one free alpaca for each grown slot";
    Engine::Transform* free = NearestFree();
    ASSERT_NE(free, nullptr);
    // Held as a copy, so that the same heart is measured before and after the second.
    const auto released = game.Get<QuestEngine::AllyPathNavigation>("/Herd").Released();
    ASSERT_FALSE(released.empty()) << "a heart runs towards it";
    const float heartStart = glm::distance(released.front()->GetTransform().Position(), free->Position());
    game.Seconds(1);
    EXPECT_LT(glm::distance(released.front()->GetTransform().Position(), free->Position()), heartStart);

    // It grazes about: walk to where it is now, again, until beside it.
    for (int tries = 0; tries < 10 && FromPlayer(*free) > 3; ++tries)
        game.WalkTo(free->Position(), 2.8f, 60);
    game.Seconds(0.3f);
    ASSERT_TRUE(game.Shown("/Controls/Tame")) << "near a free alpaca the taming is offered";
    game.Tap(KeyCode::F);
    game.Seconds(0.5f);
    EXPECT_FALSE(game.Shown("/Controls/Tame"));
    EXPECT_TRUE(free->GetEntity().GetComponent<QuestEngine::AllyCreatureAI>()->IsTamed());
    EXPECT_TRUE(Set("Tamed").Contains(free));
    EXPECT_EQ(game.Asset<GameCore::IntVariable>("Data/Herd/Allies").Value(), 1);

    // It follows the alpaca up the beach.
    const glm::vec3 start = game.PlayerPosition();
    game.WalkTo(start + glm::vec3(12, 0, 8), 2, 30);
    game.Seconds(3);
    // The walk covers about 14.4 (12 and 8 across) and may end 2 short. An alpaca left some 3
    // behind the start would be about 9 away, beyond the 8 allowed.
    EXPECT_LT(FromPlayer(*free), 8) << "it came along";

    game.Stop();
    game.Start();
    game.Seconds(1);
    // An assertion that ends the test, since the first element is read below.
    ASSERT_EQ(Set("Tamed").Count(), 1) << "the stored herd is back";
    EXPECT_EQ(Set("Free").Count(), 3);
    // Looked up anew: the pointers from before the restart belong to the stopped game.
    Engine::Transform* member = Set("Tamed")[0];
    game.WalkTo(member->Position(), 3, 60);
    game.WalkTo(game.PlayerPosition() + glm::vec3(-10, 0, 6), 2, 30);
    game.Seconds(3);
    EXPECT_LT(FromPlayer(*member), 8) << "and follows again";
}

}  // namespace
}  // namespace Tests
