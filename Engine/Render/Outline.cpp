/*
 * Lists an outline's colour and width by name and keeps the component in RenderList<Outline> from
 * Enabled to Disabled, which is where the renderer finds the outlines to draw.
 */
#include "Engine/Render/Outline.h"

#include "Engine/Render/RenderList.h"

namespace Engine {

void Outline::Describe(Type<Outline>& type) {
    type.Field("color", &Outline::_color)
        .Field("width", &Outline::_width)
        .Property("enabled", &Outline::IsEnabled, &Outline::SetEnabled)
        .Property("color", &Outline::GetColor, &Outline::SetColor)
        .Property("width", &Outline::Width, &Outline::SetWidth);
}

void Outline::Enabled() {
    RenderList<Outline>::Add(this);
}

void Outline::Disabled() {
    RenderList<Outline>::Remove(this);
}

}  // namespace Engine
