/*
 * Times the task helpers' repeated calls with two chained subscriptions.
 */
#include "QuestEngine/Quests/TaskHelpers/HelperTimers.h"

#include "Engine/Flow/Watch.h"
#include "Engine/Runtime/Time.h"

namespace QuestEngine {

float TwoFrameTimes() {
    return 2 * Engine::Time::DeltaTime();
}

void RepeatingCall::Start(Engine::Object& owner, float first, float period, std::function<void()> call) {
    // Without this, a restart would leave the old interval running.
    Cancel();
    // Both subscriptions end with the owner, which holds this.
    _first = Engine::Watch::Timer(&owner, first).Subscribe([this, &owner, period, call] {
        call();
        // The interval starts only after the first call: with first 0.5 and period 2, calls come
        // at 0.5, 2.5 and 4.5.
        _every = Engine::Watch::Interval(&owner, period).Subscribe(call);
    });
}

void RepeatingCall::Cancel() {
    _first.Dispose();
    _every.Dispose();
}

}  // namespace QuestEngine
