/*
 * Checks the key states of Input: GetKey follows a press at once, while GetKeyDown and GetKeyUp
 * wait for the next frame and hold for that frame alone.
 */
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using Engine::Input;
using Engine::KeyCode;

class InputTest : public EngineTest {};

TEST_F(InputTest, KeysCountInTheFrameAfterTheyAreFed) {
    Start();
    Input::Press(KeyCode::W);
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W)) << "not before the next frame";
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    Input::Press(KeyCode::W);
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W)) << "pressing a held key again changes nothing";
    EXPECT_TRUE(Input::GetKey(KeyCode::W));

    Input::Release(KeyCode::W);
    // Pressed and released before a frame starts. Comparing held keys from frame to frame would
    // miss this, so both edges have to be recorded as they are fed.
    Input::Press(KeyCode::Alpha1);
    Input::Release(KeyCode::Alpha1);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha1) && Input::GetKeyUp(KeyCode::Alpha1))
        << "a tap between two frames is both";
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    // Values outside the known keys read as not held.
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(999)));
}

TEST_F(InputTest, ARunForgetsTheKeysOfTheLastOne) {
    Start();
    Input::Press(KeyCode::F);
    Frames(1);
    Stop();
    EXPECT_FALSE(Input::GetKey(KeyCode::F));
    Start();
    // A press left over from the last run would show up as a key down in this first frame.
    Frames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::F) || Input::GetKeyDown(KeyCode::F));
}

}  // namespace
}  // namespace Tests
