/*
 * Registers the three popup classes under fixed text names; each popup describes its own fields
 * and operations in its Describe, so a new popup needs both that and a line here.
 */
#include "QuestEngine/World/Herd/Popups/RegisterHerdPopupTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Herd/Popups/AllyInfoPopup.h"
#include "QuestEngine/World/Herd/Popups/GenderAgePopup.h"
#include "QuestEngine/World/Herd/Popups/SelectSkinNameGenderPopup.h"

namespace QuestEngine {

void RegisterHerdPopupTypes() {
    using Engine::Register;
    Register<AllyInfoPopup>("QuestEngine.AllyInfoPopup");
    Register<SelectSkinNameGenderPopup>("QuestEngine.SelectSkinNameGenderPopup");
    Register<GenderAgePopup>("QuestEngine.GenderAgePopup");
}

}  // namespace QuestEngine
