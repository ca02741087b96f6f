/*
 * Computes world placement on demand by walking up the parents; only local values are stored, so
 * moving a parent needs no update of its children. Setters turn a world value into one relative to
 * the parent.
 */
#include "Engine/Core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Entity.h"

namespace Engine {

Transform* Transform::Parent() const {
    Entity* parent = GetEntity().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

glm::mat4 Transform::LocalMatrix() const {
    // Applies scale first, then rotation, then translation: with scale 2 and position (1, 0, 0),
    // the point (1, 0, 0) lands on (3, 0, 0).
    return glm::translate(glm::mat4(1), _localPosition) * glm::mat4_cast(_localRotation) *
           glm::scale(glm::mat4(1), _localScale);
}

glm::mat4 Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(glm::vec3 position) {
    const Transform* parent = Parent();
    _localPosition = parent ? parent->InverseTransformPoint(position) : position;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(glm::quat rotation) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the parent's inverse goes on the left. SetLocalRotation
    // also normalizes the result.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * _localScale : _localScale;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    // The 1 in w lets the matrix's translation apply to the point.
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1));
}

}  // namespace Engine
