#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// Draws a mesh at its entity's pose with a material.
/// A static renderer promises never to move: the renderer merges static meshes of one material
/// that lie near each other into one draw, baked once at their first pose.
class MeshRenderer : public Component {
public:
    static void Describe(Type<MeshRenderer>& type);

    void Enabled() override;
    void Disabled() override;

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) { _material = material; }
    bool IsStatic() const { return _static; }
    /// For a skinned mesh: each joint's matrix from the mesh's rest pose to its posed place, in this
    /// entity's space, as the mesh's joint indices count them (at most MaxJoints). Empty: not skinned.
    const std::vector<glm::mat4>& JointMatrices() const { return _jointMatrices; }
    void SetJointMatrices(const std::vector<glm::mat4>& matrices) {
        _jointMatrices.assign(matrices.begin(), matrices.end());
    }
    static constexpr int MaxJoints = 48;
    bool CastsShadows() const { return _castShadows; }
    void SetCastShadows(bool casts) { _castShadows = casts; }

    /// The mesh's bounds in world space.
    BoundingSphere WorldBounds() const;

private:
    std::shared_ptr<const Mesh> _mesh;
    BoundingSphere _localBounds;
    Material _material;
    std::vector<glm::mat4> _jointMatrices;
    bool _static = false;
    bool _castShadows = true;
};

/// Gives the MeshRenderer on its entity a shape built in code, chosen in data. It builds on the
/// first frame, once a copy placed from code stands where it will stay.
class ShapeMesh : public Component {
public:
    enum class Shape { Box, Cylinder, Cone, Icosphere, PineTree, RoundTree, Rock };

    static void Describe(Type<ShapeMesh>& type);
    static void RegisterEnums();

    void FirstFrame() override;

private:
    Shape _shape = Shape::Box;
    /// Width, height and depth for a box; radius in x and height in y for the round shapes.
    glm::vec3 _size{1};
    Color _color = Color::White;
    int _segments = 8;
    /// Varies the trees and rocks; zero takes a number from the entity's place.
    uint32_t _seed = 0;
};

}  // namespace Engine
