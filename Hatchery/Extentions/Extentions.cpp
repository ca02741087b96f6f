/*
 * Holds two navigation helpers: one logs and then forwards a transform to the framework's
 * ToNavMesh, the other picks a random point on the mesh around a position.
 */
#include "Engine/Log/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Runtime/Runtime.h"
#include "Hatchery/Extentions/NavMeshExtensions.h"
#include "Hatchery/Extentions/TransformExtensions.h"

namespace Hatchery::Extentions {

void TransformExtensions::ToNavMesh(Engine::Transform& transform) {
    Engine::Log::Info("ToNavMesh");
    GameCore::TransformExtensions::ToNavMesh(transform);
}

Engine::Vector3 NavMeshExtensions::GetRandomOnNavMesh(Engine::Vector3 position, float minRadius,
                                                      float maxRadius, int areaMask) {
    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    // A draw at the very middle has no direction across the ground: draw again, a few times.
    Engine::Vector3 across(0);
    for (int tries = 0; tries < 8 && Engine::SqrMagnitude(across) < 1e-8f; ++tries) {
        across = random.InsideUnitSphere();
        across.y = 0;
    }
    // If eight draws all had almost no length across the ground, a fixed direction keeps Normalize
    // from getting a zero vector.
    if (Engine::SqrMagnitude(across) < 1e-8f) across = Engine::Direction::Right;
    // Direction and distance are drawn apart: a draw flattened to (0.3, 0, 0) gives (1, 0, 0), and
    // a range result of 3 puts the candidate 3 units from `position` along x.
    const Engine::Vector3 candidate =
        position + Engine::Normalize(across) * random.Range(minRadius, maxRadius);
    auto hit = Engine::NavMesh::SamplePosition(candidate, maxRadius, areaMask);
    return hit ? hit->position : Engine::Vector3(0);
}

}  // namespace Hatchery::Extentions
