#pragma once
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Transforms/TransformObject.h"
#include "GameCore/Foundation/Variables/References.h"

namespace GameCore::DebugTools {

/// An authoring aid: the editor draws a line from here to the target and a cube around it. The game
/// has no editor view, so nothing is drawn.
class DebugSelfDirectionToTransfrom : public TransformObject {
public:
    static void Describe(Engine::Type<DebugSelfDirectionToTransfrom>& type);

    /// The transform the reference holds; null without one.
    Engine::Transform* Target() const { return _targetReference.Value().Get(); }

private:
    TransformReference _targetReference;
    ColorReference _color{Engine::Color::Green};
};

}  // namespace GameCore::DebugTools
