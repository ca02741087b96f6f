/*
 * Lists mesh renderers for drawing, keeps their bounds, and builds ready-made shapes for them.
 * SetMesh is where the two components meet: ShapeMesh builds a mesh on its first frame and hands
 * it over there, and the renderer caches the mesh's local sphere. WorldBounds later places that
 * sphere with the entity's current transform, so moving the entity needs no new measurement.
 */
#include "Engine/Render/MeshRenderer.h"

#include <cmath>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Data/Enums.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Render/Shapes.h"

namespace Engine {

void Material::Describe(Type<Material>& type) {
    type.Field("baseColor", &Material::baseColor).Field("vertexColors", &Material::vertexColors);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("material", &MeshRenderer::_material)
        .Field("static", &MeshRenderer::_static)
        .Field("castShadows", &MeshRenderer::_castShadows);
}

void MeshRenderer::Enabled() {
    RenderList<MeshRenderer>::Add(this);
}

void MeshRenderer::Disabled() {
    RenderList<MeshRenderer>::Remove(this);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    // Measured once here rather than on each WorldBounds call; a null mesh leaves a sphere of
    // radius zero.
    _localBounds = _mesh ? _mesh->Bounds() : BoundingSphere{};
    // A static batch is baked from the meshes present; a new mesh must bake again.
    if (IsActiveAndEnabled() && _static) ++RenderList<MeshRenderer>::Version();
}

BoundingSphere MeshRenderer::WorldBounds() const {
    const Transform& t = GetTransform();
    // A mirrored axis has a negative scale, which must still count by its size. The largest axis
    // then scales the radius, so the sphere holds the mesh under uneven scale: radius 2 at scale
    // (1, 3, 1) gives 6, or 9 with joint matrices set.
    const glm::vec3 scale = glm::abs(t.LossyScale());
    // A posed skin may reach past its rest pose's sphere; half as much again covers limbs that swing.
    const float reach = _jointMatrices.empty() ? 1.0f : 1.5f;
    return {t.TransformPoint(_localBounds.center),
            reach * _localBounds.radius * std::max(scale.x, std::max(scale.y, scale.z))};
}

// A new shape needs a name here as well as a case in FirstFrame.
void ShapeMesh::RegisterEnums() {
    Enums::Add<Shape>("Engine.ShapeMesh.Shape", {{"Box", Shape::Box},
                                                 {"Cylinder", Shape::Cylinder},
                                                 {"Cone", Shape::Cone},
                                                 {"Icosphere", Shape::Icosphere},
                                                 {"PineTree", Shape::PineTree},
                                                 {"RoundTree", Shape::RoundTree},
                                                 {"Rock", Shape::Rock}});
}

void ShapeMesh::Describe(Type<ShapeMesh>& type) {
    type.Field("shape", &ShapeMesh::_shape)
        .Field("size", &ShapeMesh::_size)
        .Field("color", &ShapeMesh::_color)
        .Field("segments", &ShapeMesh::_segments)
        .Field("seed", &ShapeMesh::_seed);
}

void ShapeMesh::FirstFrame() {
    uint32_t seed = _seed;
    // Only x and z count, so entities one above the other get the same seed. Positions are rounded
    // to steps of 1/73 in x and 1/31 in z: x = 1 and x = 1.005 both give 73.
    if (seed == 0) {
        const glm::vec3 p = GetTransform().Position();
        seed =
            static_cast<uint32_t>(std::lround(p.x * 73.0f) * 19349663 ^ std::lround(p.z * 31.0f) * 83492791);
    }
    Mesh mesh;
    // Only the box uses all of _size; the cylinder and cone read x and y, and the icosphere x
    // alone. Trees and rocks ignore size and colour and depend on the seed.
    switch (_shape) {
        case Shape::Box:
            mesh = Shapes::Box(_size, _color);
            break;
        case Shape::Cylinder:
            mesh = Shapes::Cylinder(_size.x, _size.y, _segments, _color);
            break;
        case Shape::Cone:
            mesh = Shapes::Cone(_size.x, _size.y, _segments, _color);
            break;
        case Shape::Icosphere:
            mesh = Shapes::Icosphere(_size.x, 1, _color);
            break;
        case Shape::PineTree:
            mesh = Shapes::PineTree(seed);
            break;
        case Shape::RoundTree:
            mesh = Shapes::RoundTree(seed);
            break;
        case Shape::Rock:
            mesh = Shapes::Rock(seed);
            break;
    }
    // A renderer already on the entity keeps its material and flags; only its mesh is replaced.
    MeshRenderer* renderer = GetEntity().GetComponent<MeshRenderer>();
    if (!renderer) renderer = GetEntity().AddComponent<MeshRenderer>();
    renderer->SetMesh(std::make_shared<const Mesh>(std::move(mesh)));
}

}  // namespace Engine
