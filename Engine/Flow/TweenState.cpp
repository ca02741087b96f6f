/*
 * Maps a tween's own clock to a loop and a progress, eases that, and hands it to the body. Advance
 * moves the clock and Place turns the time into a call to Render, while Kill can jump to the end
 * by the same path. Callbacks and bodies run inside Guarded, so a standard exception kills the
 * tween.
 */
#include "Engine/Flow/TweenState.h"

#include <cmath>
#include <limits>

#include "Engine/Core/Lifecycle.h"

namespace Engine::Detail {

template <class F>
void TweenState::Guarded(F&& work) {
    try {
        work();
    } catch (const std::exception& e) {
        _killed = true;
        Lifecycle::Report("tween", target.GetObject(), e);
    }
}

double TweenState::Length() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    // A delay of 0.5, a duration of 2 and 3 loops give 6.5; the delay counts once.
    return delay + static_cast<double>(std::max(0.0f, duration)) * loops;
}

void TweenState::Advance(double seconds) {
    Guarded([&] {
        _elapsed += seconds;
        // An OnUpdate inside Place may have killed the tween, and Kill has then already run
        // OnKill.
        if (!Place(_elapsed) || _killed) return;
        _killed = true;
        if (onComplete) onComplete();
        if (onKill) onKill();
    });
}

bool TweenState::Place(double time) {
    // Once begun, an earlier time is clamped to the start of the first loop instead.
    if (time < delay && !_begun) return false;
    if (!_begun) {
        _begun = true;
        if (body) body->Begin();
    }
    const double local = std::max(0.0, time - delay);
    if (duration <= 0 || (loops >= 0 && local >= static_cast<double>(duration) * loops)) {
        // Shows the last loop at its full end. With duration 2 and 3 loops, the division below
        // would turn 6 into loop 3 at progress 0.
        Render(loops >= 0 ? loops - 1 : 0, 1);
        return loops >= 0;
    }
    const auto loop = static_cast<int64_t>(std::floor(local / duration));
    Render(loop, local / duration - static_cast<double>(loop));
    return false;
}

void TweenState::Render(int64_t loop, double progress) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    // Yoyo mirrors before easing: progress 0.25 on the way back is eased as 0.75. Incremental adds
    // the loop afterwards, so eased 0.5 in loop 2 gives 2.5.
    float position = Evaluate(ease, static_cast<float>(backwards ? 1 - progress : progress));
    if (loopType == LoopType::Incremental) position += static_cast<float>(loop);
    if (body) body->Apply({position, loop, backwards});
    if (onUpdate) onUpdate();
}

void TweenState::Kill(bool complete) {
    if (_killed) return;
    _killed = true;  // first, so that a callback below cannot kill it again
    Guarded([&] {
        if (complete && loops < 0) {
            // Endless: the end of the loop it is in.
            if (!_begun && body) body->Begin();
            _begun = true;
            const double local = std::max(0.0, _elapsed - delay);
            Render(duration > 0 ? static_cast<int64_t>(std::floor(local / duration)) : 0, 1);
        } else if (complete) {
            Place(Length());
        }
        if (complete && onComplete) onComplete();
        if (onKill) onKill();
    });
}

}  // namespace Engine::Detail
