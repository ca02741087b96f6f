#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/References.h"

namespace QuestEngine {

/// An icon on the screen over the current target, with its distance from the camera, shown while the
/// target lies within `_visualAngle` degrees of where the main camera looks.
class TargetIcon : public Engine::Component {
public:
    static void Describe(Engine::Type<TargetIcon>& type);

    void Woken() override { _camera = Engine::Camera::Main(); }
    void EveryFrame() override;

    void Show(Engine::Transform* target);
    void Hide();

private:
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::Label> _distanceText;
    Engine::Ref<Engine::Entity> _icon;
    GameCore::FloatReference _visualAngle{45.0f};
};

}  // namespace QuestEngine
