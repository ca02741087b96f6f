/*
 * Turns loaded model data into entities and keeps skinned meshes following their joints. Waking
 * loads the file through a shared cache, then builds entities from each root downward, giving a
 * skinned node's component the same data and a skin index. In its late frame a SkinnedMesh looks
 * up its joints if it has none or one has gone, works out their matrices and passes them to the
 * renderers on its entity. Joints are matched by entity name, so a built node must keep its name
 * for a later lookup to find it.
 */
#include "Engine/Models/Model.h"

#include <filesystem>
#include <map>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Models/GltfLoader.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int maxDepth = 64;  // a file whose nodes loop would otherwise never end

// Searches depth first, so of two nodes with one name the earlier branch wins. A destroyed child
// is skipped with everything below it, and the starting entity itself is not tested.
Transform* findBelow(Entity& entity, const std::string& name) {
    for (const auto& child : entity.Children()) {
        if (child->IsDestroyed()) continue;
        if (child->Name() == name) return &child->GetTransform();
        if (Transform* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void Model::Describe(Type<Model>& type) {
    type.Field("path", &Model::_path).Field("castShadows", &Model::_castShadows);
}

std::shared_ptr<const ModelData> Model::Load(const std::string& path) {
    const fs::path base = Runtime::Current().Assets().Resources() / path;
    for (const char* ending : {".glb", ".gltf"}) {
        fs::path file = base;
        // Appends to the name instead of adding a folder; with both files present, .glb wins
        // because it is tried first.
        file += ending;
        std::error_code error;
        if (!fs::is_regular_file(file, error)) continue;
        // Keyed by the file's time too, so a file written anew is read anew.
        static std::map<std::pair<fs::path, fs::file_time_type>, std::weak_ptr<const ModelData>> loaded;
        const auto key = std::make_pair(file, fs::last_write_time(file, error));
        if (auto shared = loaded[key].lock()) return shared;
        auto model = LoadGltf(file);
        // Held weakly, so the cache does not keep a model alive: once its last user lets go, the
        // next call reads the file again.
        loaded[key] = model;
        return model;
    }
    throw ModelError("no model '" + path + "' (.glb or .gltf) under " +
                     Runtime::Current().Assets().Resources().string());
}

void Model::Woken() {
    if (_built) return;
    // Set before loading, so a file that failed is not tried again on a later wake.
    _built = true;
    try {
        _data = Load(_path);
    } catch (const ModelError& e) {
        Log::Error(e.what(), Path());
        return;
    }
    for (int root : _data->roots)
        Build(root, GetEntity(), 0);
}

void Model::Build(int index, Entity& parent, int depth) {
    if (depth > maxDepth) throw ModelError(_path + ": its nodes are nested too deep, or in a loop");
    const ModelNode& node = _data->nodes.at(index);
    Entity& entity = parent.GetScene()->CreateEntity(node.name, &parent);
    Transform& t = entity.GetTransform();
    t.SetLocalPosition(node.position);
    t.SetLocalRotation(node.rotation);
    t.SetLocalScale(node.scale);
    entity.SetLayer(GetEntity().Layer());
    if (node.mesh >= 0) {
        for (const ModelPart& part : _data->meshes.at(node.mesh)) {
            MeshRenderer* renderer = entity.AddComponent<MeshRenderer>();
            renderer->SetMesh(part.mesh);
            renderer->SetMaterial(part.material);
            renderer->SetCastShadows(_castShadows);
        }
        if (node.skin >= 0) entity.AddComponent<SkinnedMesh>()->SetSkin(_data, node.skin);
    }
    for (int child : node.children)
        Build(child, entity, depth + 1);
}

void SkinnedMesh::Describe(Type<SkinnedMesh>&) {}

void SkinnedMesh::SetSkin(std::shared_ptr<const ModelData> model, int skin) {
    _model = std::move(model);
    _skin = skin;
    // An empty list makes the next LateFrame bind against the new skin.
    _joints.clear();
}

bool SkinnedMesh::Bind() {
    _joints.clear();
    Model* owner = GetEntity().GetComponentInParent<Model>();
    if (!owner || !_model) return false;
    for (int joint : _model->skins.at(_skin).joints) {
        Transform* t = findBelow(owner->GetEntity(), _model->nodes.at(joint).name);
        if (!t) return false;
        _joints.emplace_back(t);
    }
    _parents.assign(_joints.size(), -1);
    for (size_t j = 0; j < _joints.size(); ++j) {
        const Transform* parent = _joints[j]->Parent();
        // Only earlier joints count, as their world matrices are ready when this one needs them: a
        // chain listed root, middle, tip gives -1, 0, 1. A joint listed before its parent keeps -1
        // and uses its own transform's world matrix.
        for (size_t k = 0; k < j; ++k) {
            if (_joints[k].Get() == parent) _parents[j] = static_cast<int>(k);
        }
    }
    _worlds.resize(_joints.size());
    _matrices.resize(_joints.size());
    return true;
}

void SkinnedMesh::LateFrame() {
    if (!_model || _skin < 0) return;
    bool live = !_joints.empty();
    for (const Ref<Transform>& joint : _joints)
        live = live && joint;
    if (!live && !Bind()) return;
    const ModelSkin& skin = _model->skins[_skin];
    const glm::mat4 toMesh = GetTransform().WorldToLocal();
    for (size_t j = 0; j < _joints.size(); ++j) {
        const int parent = _parents[j];
        _worlds[j] = parent >= 0 ? _worlds[parent] * _joints[j]->LocalMatrix() : _joints[j]->LocalToWorld();
        // Read right to left: from the rest pose into the joint's space, out to the world as the
        // joint stands now, then into this entity's space.
        _matrices[j] = toMesh * _worlds[j] * skin.inverseBindMatrices[j];
    }
    for (MeshRenderer* renderer : GetEntity().GetComponents<MeshRenderer>())
        renderer->SetJointMatrices(_matrices);
}

}  // namespace Engine
