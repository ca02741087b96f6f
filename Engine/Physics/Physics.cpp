/*
 * Gives game code plain functions for the queries and settings of the physics world, so that
 * callers need not see PhysicsWorld. The query and setting functions ask PhysicsWorld::Current()
 * at the time of the call and pass their arguments on, so nothing is kept here between calls.
 * AddSphereTrigger instead works through the scene and builds a child entity with a collider on
 * it.
 */
#include "Engine/Physics/Physics.h"

#include <stdexcept>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {

// Defined here because Collider is a complete type in this file. The collider is the one that Fill
// stored for the other side, so a receiver gets the entity it touched.
Entity& Collision::GetEntity() const {
    return _collider->GetEntity();
}

namespace Physics {

std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                  uint32_t layerMask, bool hitTriggers) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                   uint32_t layerMask, bool hitTriggers) {
    return PhysicsWorld::Current().RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
}

std::optional<RaycastHit> SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                     uint32_t layerMask, bool hitTriggers) {
    return PhysicsWorld::Current().SphereCast(origin, radius, direction, maxDistance, layerMask, hitTriggers);
}

std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask, bool hitTriggers) {
    return PhysicsWorld::Current().OverlapSphere(center, radius, layerMask, hitTriggers);
}

SphereCollider& AddSphereTrigger(Entity& parent, float radius, glm::vec3 localPosition, std::string name) {
    Scene* scene = parent.GetScene();
    // Checked first, so that nothing has been created yet when it throws.
    if (!scene) throw std::logic_error("the entity is in no scene");
    Entity& child = scene->CreateEntity(std::move(name), &parent);
    child.SetLayer(parent.Layer());
    child.GetTransform().SetLocalPosition(localPosition);
    // Set before it is attached, so that it enters the world as what it is.
    auto sphere = std::make_unique<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetTrigger(true);
    // The collider is handed over to the child; the caller gets a reference and no ownership.
    return static_cast<SphereCollider&>(child.Attach(std::move(sphere)));
}

void SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

glm::vec3 Gravity() {
    return PhysicsWorld::Current().Gravity();
}

void SetGravity(glm::vec3 gravity) {
    PhysicsWorld::Current().SetGravity(gravity);
}

bool GetIgnoreLayerCollision(int layerA, int layerB) {
    // The world stores which layers collide, so the answer is turned round here and in the setter.
    return !PhysicsWorld::Current().LayersCollide(layerA, layerB);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Current().SetLayersCollide(layerA, layerB, !ignore);
}

}  // namespace Physics
}  // namespace Engine
