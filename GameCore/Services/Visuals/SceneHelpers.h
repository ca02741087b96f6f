#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameCore/Foundation/Variables/ColorVariable.h"

namespace GameCore {

/// Gives its renderer's own material a colour variable's value, under the material's property name.
class ColorMaterialChanger : public Engine::Component {
public:
    static void Describe(Engine::Type<ColorMaterialChanger>& type);
    /// Throws std::invalid_argument for a property the material does not have.
    void SetColor(ColorVariable* color);

private:
    Engine::Ref<Engine::MeshRenderer> _renderer;
    std::string _nameProperty = "baseColor";
};

/// Turns its entity to face the main camera every frame, after everything else has moved.
class LookAtMainCamera : public Engine::Component {
public:
    static void Describe(Engine::Type<LookAtMainCamera>& type);
    void FirstFrame() override;
    void LateFrame() override;

private:
    Engine::Ref<Engine::Transform> _cameraTransform;
};

/// Shows or hides every direct child at once; the entity itself stays as it is.
class SetActiveChilds : public Engine::Component {
public:
    static void Describe(Engine::Type<SetActiveChilds>& type);
    void SetActive(bool active);
};

/// A marker with no behaviour, for authoring tools to look for.
class SelectionBase : public Engine::Component {
public:
    static void Describe(Engine::Type<SelectionBase>& /*type*/) {}
};

}  // namespace GameCore
