/*
 * Describes clip events to the type system and works out a channel's value between its keys.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time)
        .Field("function", &AnimationEvent::function)
        .Field("argument", &AnimationEvent::argument);
}

glm::vec4 AnimationChannel::Sample(float time) const {
    // Without keys, or with fewer values than times, the result is neutral: 1 for scale, no offset
    // for translation, and the identity quaternion for rotation.
    if (times.empty() || values.size() < times.size())
        return property == Property::Scale ? glm::vec4(1) : glm::vec4(0, 0, 0, 1);
    auto normalised = [this](glm::vec4 v) {
        if (property != Property::Rotation) return v;
        const float length = glm::length(v);
        return length > 0 ? v / length : glm::vec4(0, 0, 0, 1);
    };
    if (time <= times.front()) return normalised(values.front());
    if (time >= times.back()) return normalised(values[times.size() - 1]);
    // The ends are dealt with above, so next is at least 1 and below the size. With keys at 0, 1
    // and 2, time 1.5 gives next 2, prev 1 and t 0.5.
    const size_t next =
        static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const size_t prev = next - 1;
    if (interpolation == Interpolation::Step) return normalised(values[prev]);
    const float span = times[next] - times[prev];
    const float t = span > 0 ? (time - times[prev]) / span : 0;
    if (property != Property::Rotation) return glm::mix(values[prev], values[next], t);
    const glm::quat q =
        glm::slerp(AsRotation(normalised(values[prev])), AsRotation(normalised(values[next])), t);
    return {q.x, q.y, q.z, q.w};
}

}  // namespace Engine
