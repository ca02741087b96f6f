/*
 * Ties both trail types to the text names they are registered under; the names are separate
 * strings, so renaming a class does not change them.
 */
#include "QuestEngine/World/Herd/Navigation/RegisterHerdNavigationTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Herd/Navigation/AllyNavigationMover.h"
#include "QuestEngine/World/Herd/Navigation/AllyPathNavigation.h"

namespace QuestEngine {

void RegisterHerdNavigationTypes() {
    using Engine::Register;
    Register<AllyPathNavigation>("QuestEngine.AllyPathNavigation");
    Register<AllyNavigationMover>("QuestEngine.AllyNavigationMover");
}

}  // namespace QuestEngine
