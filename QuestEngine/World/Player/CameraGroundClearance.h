#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Types/Type.h"

namespace QuestEngine {

/// Keeps a camera out of the hills: late each frame it takes its parent's place, or, when the
/// ground lies between `_pivot` and that place, the nearest clear point on the way, and never less
/// than `_clearance` metres above the ground.
class CameraGroundClearance : public Engine::Component {
public:
    static void Describe(Engine::Type<CameraGroundClearance>& type);

    void LateFrame() override;

private:
    Engine::Ref<Engine::Transform> _pivot;
    Engine::Ref<Engine::Terrain> _terrain;
    float _clearance = 0.6f;
};

}  // namespace QuestEngine
