#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace QuestEngine {

/// Flies the camera to its place on the boat when the player boards, and back where it was when
/// the trip is over. Each move tells wiring when it starts and, after its duration in real time,
/// when it is done.
class Boat : public Engine::Component {
public:
    static void Describe(Engine::Type<Boat>& type);

    void CameraToStart();
    void ReturnCamera();

private:
    /// Tweens the camera to the pose over the duration and raises onComplete once it is up.
    void MoveCamera(glm::vec3 position, glm::quat rotation, GameCore::WiredEvent& onComplete);

    float _duration = 1;  // seconds
    Engine::Ref<Engine::Transform> _cameraHolder;
    Engine::Ref<Engine::Transform> _camera;
    // The camera's world pose before boarding.
    glm::vec3 _startPosition{0};
    glm::quat _startRotation{1, 0, 0, 0};
    GameCore::WiredEvent _onStartToStartPosition;
    GameCore::WiredEvent _onCompleteToStartPosition;
    GameCore::WiredEvent _onStartCompleteReturn;
    GameCore::WiredEvent _onCompleteReturn;
};

/// Takes the player's animal aboard when it walks into the trigger: the animal stands still, rides
/// as a child of the boat with a kinematic body, and its controller and keys are switched off until
/// other wiring lets it go.
class BoatTrigger : public Engine::Component {
public:
    static void Describe(Engine::Type<BoatTrigger>& type);

    void TriggerEnter(Engine::Collider& other) override;

private:
    Engine::Ref<Engine::Transform> _boat;
    GameCore::WiredEvent _onTriggerEnter;
};

}  // namespace QuestEngine
