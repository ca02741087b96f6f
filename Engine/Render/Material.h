#pragma once
#include <memory>

#include "Engine/Render/Image.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"

namespace Engine {

/// How a mesh's surface looks: a base colour, multiplied by the vertex colours when they are on
/// and by a picture at the mesh's texture coordinates when there is one. The picture is set from
/// code (a model's file carries it) and shared; the renderer uploads it once.
struct Material {
    Color baseColor = Color::White;
    bool vertexColors = true;
    std::shared_ptr<const Image> texture;

    static void Describe(Type<Material>& type);
    friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace Engine
