#pragma once
#include <functional>
#include <utility>

namespace Engine {

// What a routine may co_await. Each is a small value that stays in the routine's frame while the
// routine waits, so waiting allocates nothing.

/// Scaled game seconds: a time scale of zero holds the routine.
struct Seconds {
    explicit Seconds(float seconds) : seconds(seconds) {}
    float seconds;
};

/// Real seconds, whatever the time scale.
struct RealSeconds {
    explicit RealSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};

/// The routines step of the next frame.
struct NextFrame {};

/// The end-of-frame step of this frame: after drawing, before destruction.
struct EndOfFrame {};

/// Tested once a frame, from the next frame on, until it holds.
struct Until {
    explicit Until(std::function<bool()> test) : test(std::move(test)) {}
    std::function<bool()> test;
};

/// Tested once a frame, from the next frame on, while it holds.
struct While {
    explicit While(std::function<bool()> test) : test(std::move(test)) {}
    std::function<bool()> test;
};

}  // namespace Engine
