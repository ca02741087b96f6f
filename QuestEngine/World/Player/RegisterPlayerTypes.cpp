/*
 * Makes the player's components, their enums and the AI control variable known to the type system,
 * each under a fixed name.
 */
#include "QuestEngine/World/Player/RegisterPlayerTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Player/AnimalAIDriverVariable.h"
#include "QuestEngine/World/Player/AnimalFallBehaviour.h"
#include "QuestEngine/World/Player/AnimalJoystick.h"
#include "QuestEngine/World/Player/AvatarCameraHelper.h"
#include "QuestEngine/World/Player/CameraGroundClearance.h"
#include "QuestEngine/World/Player/CameraRotateZoom.h"
#include "QuestEngine/World/Player/CharacterJumper.h"
#include "QuestEngine/World/Player/CharacterMover.h"
#include "QuestEngine/World/Player/FollowTarget.h"

namespace QuestEngine {

void RegisterPlayerTypes() {
    using Engine::Register;
    // The enums come before the class whose fields have those types; CameraRotateZoom below keeps
    // the same order.
    FollowTarget::RegisterEnums();
    // The names are texts of their own, so renaming a C++ class does not change the name it is
    // registered under.
    Register<FollowTarget>("QuestEngine.FollowTarget");
    Register<AnimalJoystick>("QuestEngine.AnimalJoystick");
    Register<CharacterMover>("QuestEngine.CharacterMover");
    Register<CharacterJumper>("QuestEngine.CharacterJumper");
    Register<AnimalFallBehaviour>("QuestEngine.AnimalFallBehaviour");
    Register<AvatarCameraHelper>("QuestEngine.AvatarCameraHelper");
    Register<CameraGroundClearance>("QuestEngine.CameraGroundClearance");
    CameraRotateZoom::RegisterEnums();
    Register<CameraRotateZoom>("QuestEngine.CameraRotateZoom");
    // The generic base is not written in data; it is named after its value type.
    Register<GameCore::SavableVariable<Engine::Ref<Engine::AnimalAIControl>>>(
        "QuestEngine.SavableVariable<AnimalAIDriver>");
    // Follows its generic base, which its Describe names through Base.
    Register<AnimalAIDriverVariable>("QuestEngine.AnimalAIDriverVariable");
}

}  // namespace QuestEngine
