/*
 * Places the transform in two steps: a ray from the pivot shortens the way where terrain blocks
 * it, then a height check lifts the result. Without a parent nothing moves.
 */
#include "QuestEngine/World/Player/CameraGroundClearance.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "Engine/Render/Ray.h"
#include "Engine/Values/Math.h"

namespace QuestEngine {

void CameraGroundClearance::Describe(Engine::Type<CameraGroundClearance>& type) {
    type.Field("_pivot", &CameraGroundClearance::_pivot)
        .Field("_terrain", &CameraGroundClearance::_terrain)
        .Field("_clearance", &CameraGroundClearance::_clearance);
}

void CameraGroundClearance::LateFrame() {
    Engine::Transform& transform = GetTransform();
    Engine::Transform* parent = transform.Parent();
    if (!parent) return;
    Engine::Vector3 wanted = parent->Position();
    const Engine::Terrain* terrain = _terrain.Get();
    if (!terrain) {
        transform.SetPosition(wanted);
        return;
    }
    if (Engine::Transform* pivot = _pivot.Get()) {
        const Engine::Vector3 from = pivot->Position();
        const Engine::Vector3 way = wanted - from;
        const float length = Engine::Magnitude(way);
        Engine::Vector3 hit{0};
        // The ray runs `_clearance` further to catch ground just behind the wanted place. With a
        // clearance of 0.6, a hit at 3 puts the camera 2.4 from the pivot, and one closer than 0.6
        // puts it at the pivot.
        if (length > 1e-3f && terrain->Raycast(Engine::Ray{from, way / length}, length + _clearance, hit))
            wanted = from + way / length * std::max(0.0f, Engine::Distance(from, hit) - _clearance);
    }
    // Comes last so that it also holds for the shortened place, and without a pivot.
    wanted.y = std::max(wanted.y, terrain->SampleHeight(wanted.x, wanted.z) + _clearance);
    transform.SetPosition(wanted);
}

}  // namespace QuestEngine
