#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/FingerFilter.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Math.h"

namespace QuestEngine {

/// Turns a camera rig by dragging across the screen and zooms it by pinching or with the wheel.
/// A drag turns `_rotateTarget` about its up axis, a degree a pixel of sideways drag. A pinch moves
/// `_zoomTarget` along the line from where it started toward `_rotateTarget`, by `_zoomStep`
/// metres for each whole step of pinch scale (spreading the fingers comes closer), within the
/// zoom value's limits. The start is kept in the zoom target's parent space, so it travels with
/// the rig.
class CameraRotateZoom : public Engine::Component {
public:
    enum class Space { Self, World };

    static void Describe(Engine::Type<CameraRotateZoom>& type);
    static void RegisterEnums();

    void Woken() override;
    void EveryFrame() override;

    /// This frame's drag.
    void Rotation();
    /// This frame's pinch.
    void Zoom();
    float CurrentZoomValue() const { return _currentZoomValue; }

private:
    Engine::FingerFilter UseRotate;
    Engine::FingerFilter UseZoom;
    Space space = Space::Self;
    Engine::Ref<Engine::Transform> _rotateTarget;
    Engine::Ref<Engine::Transform> _zoomTarget;
    /// In the zoom target's parent space (world space without a parent).
    Engine::Vector3 _startZoomPosition{0};
    float _currentZoomValue = 0;
    float _minZoomValue = 1;
    float _maxZoomValue = 10;
    float _zoomStep = 10;
    /// The wheel as a pinch: each notch scales by 1 plus this.
    float _wheelSensitivity = 0.1f;
    /// Zooms in its own frame step too, where nothing else calls Zoom.
    bool _zoomEveryFrame = false;
};

}  // namespace QuestEngine
