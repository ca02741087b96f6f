#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/PointerEvents.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"

namespace QuestEngine {

/// The area over the skin preview: dragging across it turns the previewed animal's camera pivot.
class SkinCamerarotationView : public Engine::Component, public Engine::IDrag {
public:
    static void Describe(Engine::Type<SkinCamerarotationView>& type);

    Engine::Transform* Target() const;
    void SetTarget(Engine::Transform* target);

    /// Turns the target about its own up axis, `_speed` degrees for each pixel across.
    void Drag(Engine::PointerEventData& event) override;

private:
    Engine::Ref<GameCore::TransformVariable> _target;
    float _speed = 10;
};

}  // namespace QuestEngine
