/*
 * Pushes rigid bodies with a force that each subclass works out in its own way. InvokeWithEntity
 * finds the body on the given entity and hands it to the virtual AddForce. AddForce can also be
 * wired directly with a body, which bypasses that lookup and its error log. Mode and magnitude are
 * held in the base class.
 */
#include "GameCore/Services/Actions/ForceActions.h"

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Debug/ValueText.h"

namespace GameCore {

void AddForceAction::Describe(Engine::Type<AddForceAction>& type) {
    type.Base<GameAction>()
        .Field("forceMode", &AddForceAction::forceMode)
        .Field("forceMagnitude", &AddForceAction::forceMagnitude)
        .Field("objectToDirection", &AddForceAction::objectToDirection)
        .Operation("AddForce", &AddForceAction::AddForce);
}

void AddForceAction::InvokeWithEntity(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity> given(entity);
    // A missing entity and an entity without a body both give null here and end in the same log
    // entry.
    Engine::Rigidbody* body = given ? given->GetComponent<Engine::Rigidbody>() : nullptr;
    if (!body) {
        Engine::Log::Error(
            Engine::Format("Object {0} notContaind Rigidbody Component", ObjectText(given.Get())), Path());
        return;
    }
    AddForce(body);
}

void AddForceInRandomDirection::Describe(Engine::Type<AddForceInRandomDirection>& type) {
    type.Base<AddForceAction>();
}

void AddForceInRandomDirection::AddForce(Engine::Rigidbody* rigidbody) {
    Engine::Ref<Engine::Rigidbody> body(rigidbody);
    // The random direction has length 1, so the strength of the push is forceMagnitude whichever
    // way it points.
    const Engine::Vector3 force = Engine::Runtime::Current().GetRandom().OnUnitSphere() * forceMagnitude;
    if (debug) {
        Engine::Log::Info(Engine::Format("rb = {0}", ObjectText(body.Get())), Path());
        Engine::Log::Info(Engine::Format("forceDirection = {0}", force), Path());
    }
    body->AddForce(force, forceMode);
}

void AddForceToObjectDirection::Describe(Engine::Type<AddForceToObjectDirection>& type) {
    type.Base<AddForceAction>().Field("useMagnutue", &AddForceToObjectDirection::useMagnutue);
}

void AddForceToObjectDirection::AddForce(Engine::Rigidbody* rigidbody) {
    Engine::Ref<Engine::Rigidbody> body(rigidbody);
    const Engine::Vector3 offset = objectToDirection->Position() - body->GetTransform().Position();
    // For a body at the origin, a target at (0, 0, 4) and a magnitude of 10, the force is (0, 0,
    // 10) with useMagnutue and (0, 0, 4) without it, where the magnitude plays no part.
    body->AddForce(useMagnutue ? Engine::Normalize(offset) * forceMagnitude : offset, forceMode);
}

void AddForeceByVector::Describe(Engine::Type<AddForeceByVector>& type) {
    type.Base<AddForceAction>().Field("direction", &AddForeceByVector::direction);
}

void AddForeceByVector::AddForce(Engine::Rigidbody* rigidbody) {
    // The direction isn't normalized, so its length counts too: (0, 2, 0) with magnitude 5 gives
    // (0, 10, 0).
    Engine::Ref<Engine::Rigidbody>(rigidbody)->AddForce(direction * forceMagnitude, forceMode);
}

}  // namespace GameCore
