/*
 * Looks up the avatar camera's entity if none is set and switches it on or off on call.
 */
#include "QuestEngine/World/Player/AvatarCameraHelper.h"

namespace QuestEngine {

void AvatarCameraHelper::Describe(Engine::Type<AvatarCameraHelper>& type) {
    type.Field("_avatarCamera", &AvatarCameraHelper::_avatarCamera)
        .Operation("SetActive", &AvatarCameraHelper::SetActive);
}

void AvatarCameraHelper::Validated() {
    if (_avatarCamera) return;
    if (Engine::Entity* parent = GetEntity().Parent()) _avatarCamera = parent->Find("AvatarCamera");
}

void AvatarCameraHelper::Disabled() {
    // Nothing in this class turns the camera on again when the component is enabled; that takes a
    // call to SetActive.
    SetActive(false);
}

void AvatarCameraHelper::SetActive(bool active) {
    if (Engine::Entity* camera = _avatarCamera.Get()) camera->SetActive(active);
}

}  // namespace QuestEngine
