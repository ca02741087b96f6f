#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"

namespace Engine {

/// A highlight: a band of colour around the silhouette of its entity's meshes and those of its
/// children, skinned ones included, drawn while the component is enabled. The band keeps its width
/// in pixels at any distance and shows only where the outlined thing is not hidden.
class Outline : public Component {
public:
    static void Describe(Type<Outline>& type);

    void Enabled() override;
    void Disabled() override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Pixels of a 720-line picture; scaled with the picture's height.
    float Width() const { return _width; }
    void SetWidth(float pixels) { _width = pixels; }

private:
    Color _color{1.0f, 0.86f, 0.25f, 1};
    float _width = 4;
};

}  // namespace Engine
