#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace QuestEngine {

/// Switches the camera that films the avatar; it goes off with this component. Without one set,
/// it takes the parent's child named "AvatarCamera".
class AvatarCameraHelper : public Engine::Component {
public:
    static void Describe(Engine::Type<AvatarCameraHelper>& type);

    void Validated() override;
    void Disabled() override;
    void SetActive(bool active);

private:
    Engine::Ref<Engine::Entity> _avatarCamera;
};

}  // namespace QuestEngine
