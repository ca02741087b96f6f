#pragma once
#include <memory>
#include <vector>

#include "Engine/Flow/TweenState.h"

namespace Engine {

struct TimeState;

/// The run's tweens, played in the order they were made, from the frame after.
class TweenScheduler {
public:
    explicit TweenScheduler(const TimeState& time) : _time(time) {}

    std::shared_ptr<Detail::TweenState> Add(std::unique_ptr<Detail::TweenBody> body, Object* target,
                                            float duration);
    void KillAll(const Object& target, bool complete);

    /// Plays each tween on by this frame's time; drops those that ended or whose target went.
    void Advance();
    size_t Count() const;

private:
    const TimeState& _time;
    std::vector<std::shared_ptr<Detail::TweenState>> _tweens;
    std::vector<std::shared_ptr<Detail::TweenState>> _ended;  // out of the list while they are destroyed
};

}  // namespace Engine
