/*
 * Paints groups of UI graphics in one colour. Both components end in the same loop over their
 * `graphics` list; the second also takes its colour from a variable and can rebuild its list in
 * Validated, so later paints follow whatever that pass gathered.
 */
#include "GameCore/Services/Widgets/GraphicsChangers.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {
namespace {

void Paint(const std::vector<Engine::Ref<Engine::Graphic>>& graphics, Engine::Color color) {
    for (const Engine::Ref<Engine::Graphic>& graphic : graphics)
        Checked(graphic.Get()).SetColor(color);
}

bool Listed(const std::vector<Engine::Ref<Engine::Graphic>>& list, const Engine::Graphic* graphic) {
    return std::any_of(list.begin(), list.end(),
                       [graphic](const Engine::Ref<Engine::Graphic>& g) { return g.Get() == graphic; });
}

}  // namespace

void GraphicsChnager::Describe(Engine::Type<GraphicsChnager>& type) {
    using Self = GraphicsChnager;
    type.Field("graphics", &Self::graphics)
        .Field("colors", &Self::colors)
        .Operation("color", &Self::SetColor)
        .Operation("SetColor", &Self::SetColor)
        .Operation("_SetColorState", &Self::_SetColorState);
}

void GraphicsChnager::SetColor(Engine::Color color) {
    Paint(graphics, color);
}

void GraphicsColorChnager::Describe(Engine::Type<GraphicsColorChnager>& type) {
    using Self = GraphicsColorChnager;
    type.Field("_autoValidateGraphics", &Self::_autoValidateGraphics)
        .Field("excludeGraphics", &Self::excludeGraphics)
        .Field("graphics", &Self::graphics)
        .Operation("color", static_cast<void (Self::*)(Engine::Color)>(&Self::SetColor))
        .Operation("SetColor", static_cast<void (Self::*)(ColorVariable*)>(&Self::SetColor));
}

void GraphicsColorChnager::SetColor(Engine::Color color) {
    Paint(graphics, color);
}

// Reads the variable once and keeps no subscription, so a later change of its value needs another
// call to repaint.
void GraphicsColorChnager::SetColor(ColorVariable* variable) {
    SetColor(Checked(variable).Value());
}

void GraphicsColorChnager::Validated() {
    if (!_autoValidateGraphics) return;
    std::vector<Engine::Graphic*> found;
    GetEntity().GetComponentsInChildren(found);
    // The stored list is replaced, not extended: entries set by hand are lost while the flag is
    // on. With A, B and C found and B excluded, the list becomes A, C.
    graphics.clear();
    for (Engine::Graphic* graphic : found)
        if (!Listed(excludeGraphics, graphic) && !Listed(graphics, graphic)) graphics.emplace_back(graphic);
}

}  // namespace GameCore
