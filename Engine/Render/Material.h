#pragma once
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"

namespace Engine {

/// How a mesh's surface looks: a base colour, multiplied by the vertex colours when they are on.
struct Material {
    Color baseColor = Color::White;
    bool vertexColors = true;

    static void Describe(Type<Material>& type);
    friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace Engine
