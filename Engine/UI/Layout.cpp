#include "Engine/UI/Layout.h"

#include "Engine/Core/Entity.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

void LayOutTree(Entity& root) {
    if (!root.ActiveInHierarchy()) return;
    if (auto* rect = root.GetComponent<RectTransform>()) rect->Place();
    for (const auto& child : root.Children())
        if (!child->IsDestroyed()) LayOutTree(*child);
}

}  // namespace Engine
