/*
 * Registers the record classes and their events with the type system, each under a text name. The
 * gender names go in first, then the classes, then the event types that carry animal records and
 * skins.
 */
#include "QuestEngine/World/Records/RegisterRecordTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Records/AnimalData.h"
#include "QuestEngine/World/Records/Gender.h"
#include "QuestEngine/World/Records/GenderIcon.h"
#include "QuestEngine/World/Records/PlayerInfo.h"
#include "QuestEngine/World/Records/PlayerInitializer.h"
#include "QuestEngine/World/Records/SkinData.h"

namespace QuestEngine {

void RegisterRecordTypes() {
    using Engine::Register;
    // AnimalData and GenderVariable both deal in Gender, so its names are added before either is
    // registered.
    GenderVariable::RegisterEnums();
    Register<AnimalData>("QuestEngine.AnimalData");
    // The generic base is not written in data; it is named after its value type.
    Register<GameCore::SavableVariable<Gender>>("QuestEngine.SavableVariable<Gender>");
    // Comes after its generic base, which GenderVariable::Describe refers to through Base.
    Register<GenderVariable>("QuestEngine.GenderVariable");
    Register<SkinData>("QuestEngine.SkinData");
    Register<PlayerInfo>("QuestEngine.PlayerInfo");
    Register<PlayerInitializer>("QuestEngine.PlayerInitializer");
    Register<GenderIcon>("QuestEngine.GenderIcon");
    // Each value type makes a separate class out of the event templates, so animal records and
    // skins need their own entries.
    Register<GameEventAllyData>("QuestEngine.GameEventAllyData");
    Register<GameEventListenerAllyData>("QuestEngine.GameEventListenerAllyData");
    Register<GameEventSkinData>("QuestEngine.GameEventSkinData");
    Register<GameEventListenerSkinData>("QuestEngine.GameEventListenerSkinData");
}

}  // namespace QuestEngine
