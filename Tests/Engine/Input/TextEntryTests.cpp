/*
 * Checks how text entry changes what Input reports while a player types. Between BeginTextEntry
 * and EndTextEntry, keys that write text read as not held and the axes stay at 0, while editing
 * keys still read. Presses and releases are still tracked underneath, so the true state is there
 * when entry ends. Typed text follows the frame rule: it is fed at any time and shown for one
 * frame.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using Engine::Input;
using Engine::KeyCode;

class TextEntryTest : public EngineTest {};

TEST_F(TextEntryTest, TypingANameMovesNothing) {
    Start();
    Input::Press(KeyCode::W);
    Frames(10);
    ASSERT_GT(Input::GetAxis("Vertical"), 0);

    Input::BeginTextEntry();
    EXPECT_EQ(Input::GetAxis("Vertical"), 0) << "at once";
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    for (KeyCode key : {KeyCode::D, KeyCode::Alpha1, KeyCode::Space, KeyCode::Backspace, KeyCode::Return,
                        KeyCode::Escape, KeyCode::LeftArrow})
        Input::Press(key);
    Frames(1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0);
    // The Left arrow does read as held just below, so the axis has to be silenced separately from
    // the keys.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0) << "arrows move the caret, not the animal";
    for (KeyCode key : {KeyCode::D, KeyCode::Alpha1, KeyCode::Space})
        EXPECT_FALSE(Input::GetKey(key) || Input::GetKeyDown(key)) << static_cast<int>(key);
    for (KeyCode key : {KeyCode::Backspace, KeyCode::Return, KeyCode::Escape, KeyCode::LeftArrow})
        EXPECT_TRUE(Input::GetKey(key) && Input::GetKeyDown(key)) << static_cast<int>(key);

    // This release must be noted although D reads as not held. Otherwise D would seem stuck after
    // entry ends and cancel the Left arrow.
    Input::Release(KeyCode::D);
    Input::EndTextEntry();
    EXPECT_TRUE(Input::GetKey(KeyCode::W)) << "a key still held reads again";
    EXPECT_FALSE(Input::GetKey(KeyCode::D)) << "one let go while typing is up";
    Frames(1);
    // One step, not the ten that W had built up before typing began.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), Input::AxisRate / 60) << "and the axis ramps from 0";
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1) << "the Left arrow alone";
}

TEST_F(TextEntryTest, TypedTextShowsInTheNextFrameOnlyWhileEntryIsOn) {
    Start();
    Input::Type("no");
    Frames(1);
    EXPECT_EQ(Input::TypedText(), "") << "passed over without text entry";

    Input::BeginTextEntry();
    // Two feeds before one frame are joined in order.
    Input::Type("Мила");
    Input::Type(" \xF0\x9F\x8C\xB8!");
    EXPECT_EQ(Input::TypedText(), "");
    Frames(1);
    EXPECT_EQ(Input::TypedText(), "Мила \xF0\x9F\x8C\xB8!");
    Frames(1);
    EXPECT_EQ(Input::TypedText(), "") << "a frame's text is its own";

    // Bad bytes are dropped one sequence at a time. The cut sequence loses its first byte, but the
    // "(" after it is good text and stays.
    Input::Type("a\xFF\xC3(b\xED\xA0\x80");  // a stray byte, a cut sequence, a surrogate
    Frames(1);
    EXPECT_EQ(Input::TypedText(), "a(b");
    // Entry is still on here, so the next run would start with muted keys if this were kept.
    Stop();
    Start();
    EXPECT_FALSE(Input::TextEntryActive()) << "a run forgets it";
}

}  // namespace
}  // namespace Tests
