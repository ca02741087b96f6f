/*
 * Owns the tweens and steps them in list order, which is the order they were added. Advance works
 * in three stages: play, squeeze the survivors to the front, then destroy the rest. Callbacks may
 * add tweens during any call into game code, so the list may grow while it is walked by index.
 */
#include "Engine/Flow/TweenScheduler.h"

#include <algorithm>

#include "Engine/Runtime/Time.h"

namespace Engine {

std::shared_ptr<Detail::TweenState> TweenScheduler::Add(std::unique_ptr<Detail::TweenBody> body,
                                                        Object* target, float duration) {
    auto tween = std::make_shared<Detail::TweenState>();
    tween->body = std::move(body);
    tween->target = Ref<Object>(target);
    tween->hasTarget = target != nullptr;
    tween->duration = std::max(0.0f, duration);
    // Advance compares this stamp with the current frame and so skips a tween in the frame that
    // made it.
    tween->createdFrame = _time.frameCount;
    _tweens.push_back(tween);
    return tween;
}

void TweenScheduler::KillAll(const Object& target, bool complete) {
    // Index loop: callbacks may add tweens.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        Detail::TweenState& tween = *_tweens[i];
        if (tween.hasTarget && tween.target.GetObject() == &target && !tween.inSequence) tween.Kill(complete);
    }
}

void TweenScheduler::Advance() {
    // Fixed before the loop, so tweens added by callbacks wait for a later pass.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Detail::TweenState& tween = *_tweens[i];  // stays put when callbacks grow the list
        if (!tween.Alive() || tween.inSequence || !tween.playing || tween.createdFrame == _time.frameCount)
            continue;
        tween.Advance(tween.ignoreTimeScale ? _time.unscaledDeltaTime : _time.deltaTime);
    }
    size_t kept = 0;
    for (auto& tween : _tweens) {
        if (tween->Alive() && !tween->inSequence) {
            _tweens[kept++] = std::move(tween);
        } else {
            // Set aside, not destroyed: a destructor that reached Add here would grow the list
            // under this loop.
            _ended.push_back(std::move(tween));
        }
    }
    _tweens.resize(kept);
    // Their callbacks' captures may make new tweens as they go.
    _ended.clear();
}

// Tweens that ended since the last Advance are still listed, so the size alone would be too high.
size_t TweenScheduler::Count() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) {
        return tween->Alive() && !tween->inSequence;
    }));
}

}  // namespace Engine
