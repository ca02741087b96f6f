#include "GameCore/Services/Scrolling/RegisterScrollingTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Scrolling/HorizontalSnapScrolling.h"
#include "GameCore/Services/Scrolling/ScrollRectEnsureVisible.h"

namespace GameCore {

// The clamped lists are generic bases: each concrete list registers itself beside its data.
void RegisterScrollingTypes() {
    Engine::Register<HorizontalSnapScrolling>("HorizontalSnapScrolling");
    Engine::Register<ScrollRectEnsureVisible>("GameCore.ScrollRectEnsureVisible");
}

}  // namespace GameCore
