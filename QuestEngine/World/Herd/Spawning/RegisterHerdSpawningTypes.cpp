/*
 * Enters four types of the herd's spawning into the engine's type registry, each under a text name
 * with the "QuestEngine." prefix. TemplatesByLevel has an entry of its own beside
 * PlayerLevelTemplateSelector.
 */
#include "QuestEngine/World/Herd/Spawning/RegisterHerdSpawningTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Herd/Spawning/AllySpawner.h"
#include "QuestEngine/World/Herd/Spawning/ChildSkinController.h"
#include "QuestEngine/World/Herd/Spawning/PlayerLevelTemplateSelector.h"

namespace QuestEngine {

void RegisterHerdSpawningTypes() {
    using Engine::Register;
    Register<AllySpawner>("QuestEngine.AllySpawner");
    Register<TemplatesByLevel>("QuestEngine.TemplatesByLevel");
    Register<PlayerLevelTemplateSelector>("QuestEngine.PlayerLevelTemplateSelector");
    Register<ChildSkinController>("QuestEngine.ChildSkinController");
}

}  // namespace QuestEngine
