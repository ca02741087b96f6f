#pragma once
#include <functional>

#include "Engine/Core/Object.h"
#include "Engine/Flow/Subscription.h"

namespace QuestEngine {

/// Twice the last frame's time: the helpers' first wait, long enough for a task's start to settle.
float TwoFrameTimes();

/// A call made once after a first wait and then every period, in scaled time, until it is
/// cancelled or its owner is destroyed. Starting it again drops the calls scheduled before.
class RepeatingCall {
public:
    void Start(Engine::Object& owner, float first, float period, std::function<void()> call);
    void Cancel();

private:
    Engine::Subscription _first;
    Engine::Subscription _every;
};

}  // namespace QuestEngine
