#pragma once
#include <glm/glm.hpp>

#include "Engine/Text/TextLayout.h"

namespace Engine {

class Entity;
class RectTransform;

/// What an element asks of a layout, per axis: at least `min`, ideally `preferred`, and a share
/// `flexible` of what is left over.
struct LayoutSizes {
    glm::vec2 min{0};
    glm::vec2 preferred{0};
    glm::vec2 flexible{0};
};

/// An element's sizes: its layout element's where set, else what its layout group or graphic asks.
LayoutSizes LayoutSizesOf(const RectTransform& element);
/// Whether a layout group above counts this child (active, and not marked to be ignored).
bool TakesPartInLayout(const RectTransform& child);

/// Lays out one interface tree: the size fitters act from the leaves up, then the layout groups
/// place their children from the top down.
void LayOutTree(Entity& root);

void RegisterLayoutEnums();

}  // namespace Engine
