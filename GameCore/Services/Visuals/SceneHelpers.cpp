/*
 * Holds three independent helpers: one recolours a renderer's material, one turns its entity
 * towards the main camera, and one switches the direct children on or off.
 */
#include "GameCore/Services/Visuals/SceneHelpers.h"

#include <stdexcept>
#include <vector>

#include "Engine/Core/Entity.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "GameCore/Services/Visuals/MainCamera.h"

namespace GameCore {

void ColorMaterialChanger::Describe(Engine::Type<ColorMaterialChanger>& type) {
    using Self = ColorMaterialChanger;
    type.Field("_renderer", &Self::_renderer)
        .Field("_nameProperty", &Self::_nameProperty)
        .Operation("SetColor", &Self::SetColor);
}

void ColorMaterialChanger::SetColor(ColorVariable* color) {
    Engine::MeshRenderer& renderer = Checked(_renderer.Get());
    // A renderer's material is its own copy, so the change touches no other renderer.
    Engine::Material material = renderer.GetMaterial();
    // `baseColor` is the one name accepted. The test comes before any write, so a throw leaves the
    // renderer as it was.
    if (_nameProperty != "baseColor")
        throw std::invalid_argument("a material has no colour property \"" + _nameProperty + "\"");
    material.baseColor = Checked(color).Value();
    // The colour was set on a local copy, so without this call the renderer would keep its old
    // one.
    renderer.SetMaterial(material);
}

void LookAtMainCamera::Describe(Engine::Type<LookAtMainCamera>& type) {
    type.Field("_cameraTransform", &LookAtMainCamera::_cameraTransform);
}

void LookAtMainCamera::FirstFrame() {
    Engine::Camera* camera = MainCamera();
    // Looked up once, here; LateFrame follows this transform from then on and does not ask for the
    // main camera again. With no camera it stays null and the entity keeps its rotation.
    _cameraTransform = camera ? &camera->GetTransform() : nullptr;
}

void LookAtMainCamera::LateFrame() {
    if (!_cameraTransform) return;
    Engine::Transform& own = GetTransform();
    // The direction runs from the entity to the camera: from (0, 2, 0) to (0, 2, 5) it is (0, 0,
    // 5).
    own.SetRotation(Engine::LookRotation(_cameraTransform->Position() - own.Position()));
}

void SetActiveChilds::Describe(Engine::Type<SetActiveChilds>& type) {
    type.Operation("SetActive", &SetActiveChilds::SetActive);
}

void SetActiveChilds::SetActive(bool active) {
    // A child's hooks may add or remove children, so walk handles taken first.
    std::vector<Engine::Ref<Engine::Entity>> children;
    for (const auto& child : GetEntity().Children())
        children.emplace_back(child.get());
    // A reference is tested again at its turn, because an earlier child's hook may have destroyed
    // that child. Children added during the walk are not in the list and are left alone.
    for (const Engine::Ref<Engine::Entity>& child : children)
        if (child) child->SetActive(active);
}

}  // namespace GameCore
