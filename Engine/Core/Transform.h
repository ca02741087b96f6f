#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Component.h"

namespace Engine {

/// Every entity's first component: its place, turn and size relative to its parent.
/// Space is left-handed: x right, y up, z forward.
class Transform : public Component {
public:
    glm::vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(glm::vec3 position) { _localPosition = position; }
    glm::quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(glm::quat rotation) { _localRotation = glm::normalize(rotation); }
    glm::vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(glm::vec3 scale) { _localScale = scale; }

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 position);
    glm::quat Rotation() const;
    void SetRotation(glm::quat rotation);
    /// The world scale ignoring any shear from rotated parents.
    glm::vec3 LossyScale() const;

    glm::mat4 LocalToWorld() const;
    /// Position, rotation and scale against the parent, as one matrix.
    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    void Translate(glm::vec3 worldOffset) { SetPosition(Position() + worldOffset); }

    Transform* Parent() const;

private:
    glm::vec3 _localPosition{0};
    glm::quat _localRotation{1, 0, 0, 0};
    glm::vec3 _localScale{1};
};

}  // namespace Engine
