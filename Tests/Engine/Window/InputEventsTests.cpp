/*
 * Feeds hand-made SDL events to Engine::FeedInput and reads the outcome from Input: fingers,
 * cursor, keys, wheel and typed text. FeedInput uses the window metrics to turn positions into
 * screen pixels and returns whether the event was input at all. Input is reached through static
 * functions, so each test calls Start() before feeding anything. Frames() then moves the engine
 * on, which the finger, wheel and typed text checks wait for.
 */
#include "Engine/Window/InputEvents.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "Engine/Input/Input.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

using Engine::Input;
using Engine::MouseButton;
using glm::vec2;

/// A window of 640 x 360 units drawn at twice that in pixels.
const Engine::WindowMetrics metrics{{640, 360}, {1280, 720}};

// The default which stands for an ordinary mouse. SDL_TOUCH_MOUSEID in its place marks an event
// that SDL made up from a touch.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// SDL gives finger positions as fractions of the window, with y growing downwards. The default
// device is just an id other than SDL_MOUSE_TOUCHID, which marks a touch made up from the mouse.
SDL_Event touch(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 3) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

class InputEventsTest : public EngineTest {};

TEST_F(InputEventsTest, MouseAndTouchBecomeFingersInScreenPixelsFromTheBottomLeft) {
    Start();
    // Window units are doubled and y is flipped: (10, 20) becomes (10 x 2, (360 - 20) x 2) = (20,
    // 680). The motion that follows moves the finger to x 30, while its start position stays at
    // 20.
    EXPECT_TRUE(Engine::FeedInput(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), metrics));
    EXPECT_TRUE(Engine::FeedInput(mouseMotion(15, 20), metrics));
    EXPECT_TRUE(Engine::FeedInput(touch(SDL_FINGERDOWN, 42, 0.25f, 0.25f), metrics));
    Frames(1);
    ASSERT_EQ(Input::GetFingers().size(), 2u);
    EXPECT_TRUE(Input::GetFingers()[0].mouse);
    EXPECT_EQ(Input::GetFingers()[0].startScreenPosition, vec2(20, 680));
    EXPECT_EQ(Input::GetFingers()[0].screenPosition, vec2(30, 680));
    EXPECT_EQ(Input::MousePosition(), vec2(30, 680));
    EXPECT_FALSE(Input::GetFingers()[1].mouse);
    // Fractions are scaled by the pixel size: 0.25 x 1280 = 320 and (1 - 0.25) x 720 = 540.
    EXPECT_EQ(Input::GetFingers()[1].screenPosition, vec2(320, 540));

    Engine::FeedInput(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 15, 20), metrics);
    Engine::FeedInput(touch(SDL_FINGERMOTION, 42, 0.5f, 1), metrics);
    Frames(1);
    // A lifted finger stays in the list for one frame with up set and is gone in the next. That is
    // why the touch is found at index 1 here and at index 0 after the mouse finger has left.
    EXPECT_TRUE(Input::GetFingers()[0].up);
    EXPECT_EQ(Input::GetFingers()[1].screenPosition, vec2(640, 0));
    Engine::FeedInput(touch(SDL_FINGERUP, 42, 0.5f, 1), metrics);
    Frames(1);
    ASSERT_EQ(Input::GetFingers().size(), 1u);
    EXPECT_TRUE(Input::GetFingers()[0].up);
    Frames(1);
    EXPECT_TRUE(Input::GetFingers().empty());
}

TEST_F(InputEventsTest, WhatThePlatformMakesUpFromTheOtherArrivesOnce) {
    Start();
    // One press on a touch screen: the touch, and the mouse events the platform makes up from it.
    Engine::FeedInput(touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f), metrics);
    // Both mouse events carry SDL_TOUCH_MOUSEID and have to be passed over, or one press would
    // also hold the left button and move the cursor.
    Engine::FeedInput(mouseMotion(320, 180, SDL_TOUCH_MOUSEID), metrics);
    Engine::FeedInput(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 320, 180, SDL_TOUCH_MOUSEID),
                      metrics);
    Frames(1);
    ASSERT_EQ(Input::GetFingers().size(), 1u);
    EXPECT_FALSE(Input::GetFingers()[0].mouse);
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), vec2(0)) << "a touch does not move the cursor";
    Engine::FeedInput(touch(SDL_FINGERUP, 1, 0.5f, 0.5f), metrics);
    Engine::FeedInput(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 320, 180, SDL_TOUCH_MOUSEID), metrics);
    // The first frame shows the finger as lifted and the second drops it, so the mouse half starts
    // with an empty list.
    Frames(2);
    ASSERT_TRUE(Input::GetFingers().empty());

    // One click of a mouse: the mouse events, and the touch made up from them.
    Engine::FeedInput(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100), metrics);
    // Skipped because of its device id; otherwise the click would count as two fingers. The cursor
    // position checked below comes from the mouse event: 100 x 2 = 200 and (360 - 100) x 2 = 520.
    Engine::FeedInput(touch(SDL_FINGERDOWN, 0, 0.15f, 0.27f, SDL_MOUSE_TOUCHID), metrics);
    Frames(1);
    ASSERT_EQ(Input::GetFingers().size(), 1u);
    EXPECT_TRUE(Input::GetFingers()[0].mouse);
    EXPECT_EQ(Input::MousePosition(), vec2(200, 520));
}

TEST_F(InputEventsTest, EveryGameKeyArrivesByItsName) {
    using Engine::KeyCode;
    // Samples rather than the full table; letters, digits and function keys are tried at both ends
    // of their ranges, where a mapping by offset would go wrong first.
    const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_e, KeyCode::E},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_KP_PLUS, KeyCode::KeypadPlus},
        {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    };
    Start();
    for (const auto& [platform, key] : keys) {
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = platform;
        Engine::FeedInput(press, metrics);
        // No Frames() call comes between, so a press must count as held as soon as it is fed.
        EXPECT_TRUE(Input::GetKey(key)) << SDL_GetKeyName(platform);
    }
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    other.key.keysym.sym = SDLK_F13;
    EXPECT_TRUE(Engine::FeedInput(other, metrics)) << "a key the game does not know is still input";
}

TEST_F(InputEventsTest, WheelKeysAndTypedText) {
    Start();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    Engine::FeedInput(wheel, metrics);
    // The same event is sent again with the direction reversed, and both add up within one frame:
    // 1.5 - 1 = 0.5. The whole-number field is left alone, so the fraction must come from
    // preciseY.
    wheel.wheel.preciseY = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Engine::FeedInput(wheel, metrics);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    Engine::FeedInput(key, metrics);
    Frames(1);
    EXPECT_FLOAT_EQ(Input::ScrollDelta(), 0.5f) << "a flipped wheel counts the other way";
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);

    Input::BeginTextEntry();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::memset(text.text.text, 'z', sizeof text.text.text);  // not terminated: read to its end
    EXPECT_TRUE(Engine::FeedInput(text, metrics));
    Frames(1);
    EXPECT_EQ(Input::TypedText(), std::string(sizeof text.text.text, 'z'));

    // A window event is not input, so FeedInput answers false, unlike the unknown key in the test
    // above.
    SDL_Event other{};
    other.type = SDL_WINDOWEVENT;
    EXPECT_FALSE(Engine::FeedInput(other, metrics));
}

}  // namespace
}  // namespace Tests
