#pragma once
#include <functional>

#include <glm/glm.hpp>

#include "Engine/UI/Rect.h"

namespace Engine {

class Entity;
class Graphic;

/// What the canvas groups and masks above an element make of it.
struct InterfaceState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;            // window pixels, when clipped
    bool hidden = false;  // a mask that hides its own graphic
    /// From the element's local space to window pixels (screen canvases) or the world.
    glm::mat4 matrix{1};
};

/// Visits the active, enabled graphics under `root` in drawing order (parents before children, in
/// child order) with what the groups and masks above each make of it. Screen canvases only clip.
void WalkInterface(Entity& root, const std::function<void(Graphic&, const InterfaceState&)>& visit);
/// The groups above one element (its own included), for whether it may be used.
InterfaceState GroupStateOf(const Entity& element);

}  // namespace Engine
