/*
 * Gives the skin list and the four skin components their names in the engine's type registry. Each
 * name is a string literal beside its class, so renaming a class leaves its registered name as it
 * was until the literal is changed too.
 */
#include "QuestEngine/Quests/Skins/RegisterSkinTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Skins/AnimalSkinSetter.h"
#include "QuestEngine/Quests/Skins/SkinCamerarotationView.h"
#include "QuestEngine/Quests/Skins/SkinsDataCollection.h"
#include "QuestEngine/Quests/Skins/SkinsPopup.h"
#include "QuestEngine/Quests/Skins/TextureSkinOnMaterialChnager.h"

namespace QuestEngine {

void RegisterSkinTypes() {
    using Engine::Register;
    Register<SkinsDataCollection>("QuestEngine.SkinsDataCollection");
    Register<AnimalSkinSetter>("QuestEngine.AnimalSkinSetter");
    Register<SkinCamerarotationView>("QuestEngine.SkinCamerarotationView");
    Register<SkinsPopup>("QuestEngine.SkinsPopup");
    Register<TextureSkinOnMaterialChnager>("QuestEngine.TextureSkinOnMaterialChnager");
}

}  // namespace QuestEngine
