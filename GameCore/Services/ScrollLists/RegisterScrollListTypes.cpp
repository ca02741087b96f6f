/*
 * Registers the paged list's enumerations first, then the list component itself.
 */
#include "GameCore/Services/ScrollLists/RegisterScrollListTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/ScrollLists/Scrolling.h"

namespace GameCore {

void RegisterScrollListTypes() {
    Scrolling::RegisterEnums();
    Engine::Register<Scrolling>("Scrolling");
}

}  // namespace GameCore
