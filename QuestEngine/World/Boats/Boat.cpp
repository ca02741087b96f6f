/*
 * Handles boarding in two independent parts: Boat flies the camera to a holder and back, and
 * BoatTrigger fastens the player to the boat. The two share no state and do not call each other,
 * so the link between them is left to wired events and operations. CameraToStart stores the pose
 * that ReturnCamera later uses, so it has to run first.
 */
#include "QuestEngine/World/Boats/Boat.h"

#include <stdexcept>

#include "Engine/Animals/Animal.h"
#include "Engine/Animals/AnimalInput.h"
#include "Engine/Core/Entity.h"
#include "Engine/Flow/Tween.h"
#include "Engine/Physics/Rigidbody.h"

namespace QuestEngine {

void Boat::Describe(Engine::Type<Boat>& type) {
    type.Field("_duration", &Boat::_duration)
        .Field("_cameraHolder", &Boat::_cameraHolder)
        .Field("_camera", &Boat::_camera)
        .Field("_onStartToStartPosition", &Boat::_onStartToStartPosition)
        .Field("_onCompleteToStartPosition", &Boat::_onCompleteToStartPosition)
        .Field("_onStartCompleteReturn", &Boat::_onStartCompleteReturn)
        .Field("_onCompleteReturn", &Boat::_onCompleteReturn)
        .Operation("CameraToStart", &Boat::CameraToStart)
        .Operation("ReturnCamera", &Boat::ReturnCamera);
}

void Boat::CameraToStart() {
    // Raised before the pose is read, so a handler that moves the camera at once also changes
    // where ReturnCamera brings it back.
    _onStartToStartPosition.Invoke();
    _startPosition = _camera->Position();
    _startRotation = _camera->Rotation();
    MoveCamera(_cameraHolder->Position(), _cameraHolder->Rotation(), _onCompleteToStartPosition);
}

void Boat::ReturnCamera() {
    _onStartCompleteReturn.Invoke();
    MoveCamera(_startPosition, _startRotation, _onCompleteReturn);
}

// The end counts real time and the moves game time: with the game slowed, the end is told before
// the camera arrives.
void Boat::MoveCamera(glm::vec3 position, glm::quat rotation, GameCore::WiredEvent& onComplete) {
    Engine::Transform& camera = *_camera;
    Engine::Tweens::Move(camera, position, _duration);
    Engine::Tweens::Rotate(camera, rotation, _duration);
    // The callback holds the event by reference, so the event must outlive the delay; both callers
    // pass a member of this Boat.
    Engine::Tweens::DelayedCall(
        _duration, [&onComplete] { onComplete.Invoke(); }, true)
        .SetTarget(*this);
}

void BoatTrigger::Describe(Engine::Type<BoatTrigger>& type) {
    type.Field("_boat", &BoatTrigger::_boat).Field("_onTriggerEnter", &BoatTrigger::_onTriggerEnter);
}

void BoatTrigger::TriggerEnter(Engine::Collider& other) {
    Engine::Entity& player = other.GetEntity();
    // The tag is read from the collider's own entity, not from a parent.
    if (player.Tag() != "Player") return;
    Engine::Animal* animal = player.GetComponent<Engine::Animal>();
    Engine::AnimalInput* input = player.GetComponent<Engine::AnimalInput>();
    Engine::Rigidbody* body = player.GetComponent<Engine::Rigidbody>();
    // Checked before anything is changed, so a failed boarding leaves the player as it was.
    if (!animal || !input || !body)
        throw std::logic_error("the player boards with an animal, its keys and its body on one entity");
    // The animal is halted first, while its component is still enabled.
    animal->Move(glm::vec3(0), true);
    animal->Stop();
    animal->SetSpeed(0);
    player.SetParent(&_boat->GetEntity());
    body->SetKinematic(true);
    animal->SetEnabled(false);
    input->SetEnabled(false);
    _onTriggerEnter.Invoke();
}

}  // namespace QuestEngine
