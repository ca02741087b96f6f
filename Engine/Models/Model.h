#pragma once
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Models/ModelData.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// Shows a model file under its entity: when the entity first wakes, each node of the file becomes a
/// child entity posed as the file says, with a MeshRenderer for each part of its mesh and, for a
/// skinned one, a SkinnedMesh that poses it from its joints. In data:
///
///     - Model: {path: Models/Alpaca}     # Resources/Models/Alpaca.glb, or .gltf
///
/// A missing or broken file logs one error line with the entity's path and leaves the entity empty.
class Model : public Component {
public:
    static void Describe(Type<Model>& type);

    void Woken() override;

    const std::string& FilePath() const { return _path; }
    void SetFilePath(std::string path) { _path = std::move(path); }
    /// What was loaded; null before waking or when the file could not be read.
    const std::shared_ptr<const ModelData>& Data() const { return _data; }

    /// Loads the model at a path under the running engine's Resources/ (without ending), sharing what
    /// is loaded while anything holds it. Throws ModelError.
    static std::shared_ptr<const ModelData> Load(const std::string& path);

private:
    void Build(int node, Entity& parent, int depth);

    std::string _path;
    bool _castShadows = true;
    std::shared_ptr<const ModelData> _data;
    bool _built = false;  // a copy of a built model has its nodes already
};

/// Poses a skinned mesh on its entity from the joints of its model, every frame after animation.
/// Made by Model; the joints are found by name below the model's entity.
class SkinnedMesh : public Component {
public:
    static void Describe(Type<SkinnedMesh>& type);

    void SetSkin(std::shared_ptr<const ModelData> model, int skin);
    void LateFrame() override;

private:
    bool Bind();

    std::shared_ptr<const ModelData> _model;
    int _skin = -1;
    std::vector<Ref<Transform>> _joints;
    /// Per joint, the index of its parent joint when that comes earlier in the list, else -1: the
    /// skeleton's world matrices then take one pass down the list.
    std::vector<int> _parents;
    std::vector<glm::mat4> _worlds;
    std::vector<glm::mat4> _matrices;
};

}  // namespace Engine
