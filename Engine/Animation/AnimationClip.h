#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Types/Type.h"

namespace Engine {

/// A moment of a clip that calls an operation, by name, of a component on the animated entity,
/// with a text argument (or without one, when the operation takes none).
struct AnimationEvent {
    float time = 0;  // seconds from the clip's start
    std::string function;
    std::string argument;

    static void Describe(Type<AnimationEvent>& type);
};

/// The keys of one property of one joint or node.
struct AnimationChannel {
    enum class Property { Translation, Rotation, Scale };
    enum class Interpolation { Linear, Step };

    /// The name of the entity it moves, looked up below the animator's entity.
    std::string target;
    Property property = Property::Translation;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;       // seconds, increasing
    std::vector<glm::vec4> values;  // xyz for translation and scale; a quaternion's xyzw for rotation

    /// The value at `time`, holding the first and last keys outside them. Rotations come normalised.
    glm::vec4 Sample(float time) const;
};

/// Keyframed motion of a model's nodes, and the events that fire along it.
struct AnimationClip {
    std::string name;
    float length = 0;  // seconds: the last key of any channel
    std::vector<AnimationChannel> channels;
    std::vector<AnimationEvent> events;  // in increasing time
};

/// Converts a rotation channel's sample to a quaternion.
inline glm::quat AsRotation(glm::vec4 v) {
    return glm::quat(v.w, v.x, v.y, v.z);
}

}  // namespace Engine
