/*
 * Turns finger gestures into a yaw of one transform and a shift of another. Woken notes where the
 * zoom target starts, and Zoom works out each position from that start and the running zoom value,
 * so rounding errors do not pile up in the position. Rotation runs every frame; Zoom joins it only
 * when `_zoomEveryFrame` is set and is otherwise left to a caller.
 */
#include "QuestEngine/World/Player/CameraRotateZoom.h"

#include <cmath>

#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/Input/Gestures.h"

namespace QuestEngine {

void CameraRotateZoom::RegisterEnums() {
    Engine::Enums::Add<Space>("QuestEngine.CameraRotateZoom.Space",
                              {{"Self", Space::Self}, {"World", Space::World}});
}

void CameraRotateZoom::Describe(Engine::Type<CameraRotateZoom>& type) {
    using Self = CameraRotateZoom;
    type.Field("UseRotate", &Self::UseRotate)
        .Field("UseZoom", &Self::UseZoom)
        .Field("space", &Self::space)
        .Field("_rotateTarget", &Self::_rotateTarget)
        .Field("_zoomTarget", &Self::_zoomTarget)
        .Field("_startZoomPosition", &Self::_startZoomPosition)
        .Field("_currentZoomValue", &Self::_currentZoomValue)
        .Field("_minZoomValue", &Self::_minZoomValue)
        .Field("_maxZoomValue", &Self::_maxZoomValue)
        .Field("_zoomStep", &Self::_zoomStep)
        .Field("_wheelSensitivity", &Self::_wheelSensitivity)
        .Field("_zoomEveryFrame", &Self::_zoomEveryFrame)
        .Operation("Rotation", &Self::Rotation)
        .Operation("Zoom", &Self::Zoom)
        .Property("CurrentZoomValue", &Self::CurrentZoomValue);
}

void CameraRotateZoom::Woken() {
    UseRotate.SetRequiredSelectable(GetEntity());
    UseZoom.SetRequiredSelectable(GetEntity());
    // Replaces whatever data gave the field, and has to happen before the first zoom moves the
    // target.
    if (Engine::Transform* zoom = _zoomTarget.Get()) _startZoomPosition = zoom->LocalPosition();
}

void CameraRotateZoom::EveryFrame() {
    Rotation();
    if (_zoomEveryFrame) Zoom();
}

void CameraRotateZoom::Rotation() {
    const glm::vec2 d = Engine::Gestures::ScreenDelta(UseRotate.GetFingers());
    // A vertical drag does not turn.
    const float yaw = std::abs(d.x) < 0.5f && std::abs(d.y) > 0.5f ? 0.0f : d.x;
    // A drag of (0.3, 4) gives a yaw of 0, (0.3, 0.2) gives 0.3 and (2, 4) gives 2.
    if (yaw == 0) return;
    Engine::Transform& target = *_rotateTarget;
    const Engine::Quaternion turn = Engine::Euler(0, yaw, 0);
    // Multiplied on the right, the turn is about the target's own up axis; on the left, about the
    // world's.
    target.SetRotation(space == Space::Self ? target.Rotation() * turn : turn * target.Rotation());
}

void CameraRotateZoom::Zoom() {
    const float p = Engine::Gestures::PinchScale(UseZoom.GetFingers(), _wheelSensitivity);
    if (p == 1) return;
    Engine::Transform& zoom = *_zoomTarget;
    // With a step of 10, a scale of 1.2 adds 2 and one of 0.9 takes 1 away. With the default
    // limits, the first zoom from 0 ends at 1 or more, whichever way it goes.
    _currentZoomValue = Engine::Clamp(_currentZoomValue + (p - 1) * _zoomStep, _minZoomValue, _maxZoomValue);
    // Toward the rotate target as seen from the start, in the zoom target's parent space.
    const Engine::Transform* parent = zoom.Parent();
    const Engine::Vector3 pivot =
        parent ? parent->InverseTransformPoint(_rotateTarget->Position()) : _rotateTarget->Position();
    const Engine::Vector3 direction = Engine::Normalize(pivot - _startZoomPosition);
    zoom.SetLocalPosition(_startZoomPosition + direction * _currentZoomValue);
}

}  // namespace QuestEngine
