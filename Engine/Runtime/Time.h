#pragma once
#include <cstdint>

namespace Engine {

/// The clock of the running engine, advanced once per frame.
struct TimeState {
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  // one physics step
    double fixedTime = 0;
    double physicsAccumulator = 0;
    uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

/// What game code reads of the engine's clock.
namespace Time {
float DeltaTime();
float UnscaledDeltaTime();
double Now();
double UnscaledNow();
float TimeScale();
/// Zero pauses scaled time; negative values are refused.
void SetTimeScale(float scale);
float FixedDeltaTime();
uint64_t FrameCount();
}  // namespace Time

}  // namespace Engine
