#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

namespace Engine {

/// A model file that cannot be read, or holds something out of range; the text says what and where.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One drawable part of a model's mesh: triangles of one material.
struct ModelPart {
    std::shared_ptr<const Mesh> mesh;
    Material material;
};

/// The joints that move a skinned mesh, as node indices, and the matrix that takes each from the
/// model's space into the joint's own at rest.
struct ModelSkin {
    std::vector<int> joints;
    std::vector<glm::mat4> inverseBindMatrices;
};

/// A node of the model's hierarchy, posed relative to its parent.
struct ModelNode {
    std::string name;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    std::vector<int> children;
    int mesh = -1;  // into ModelData::meshes
    int skin = -1;  // into ModelData::skins
};

/// Everything a model file holds, in the engine's space (left-handed, x right, y up, z forward),
/// shared by every entity that shows it. Nothing in it changes after loading.
struct ModelData {
    std::vector<ModelNode> nodes;
    std::vector<int> roots;
    std::vector<std::vector<ModelPart>> meshes;
    std::vector<ModelSkin> skins;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    /// Null when the model has no clip of that name.
    std::shared_ptr<const AnimationClip> FindClip(const std::string& name) const;
    /// -1 when no node has that name.
    int FindNode(const std::string& name) const;
};

}  // namespace Engine
