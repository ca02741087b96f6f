#include "GameCore/Foundation/Utilities/TransformExtensions.h"

#include <limits>
#include <vector>

#include "Engine/Navigation/NavMesh.h"

#include "GameCore/Foundation/Utilities/Tools.h"

namespace GameCore::TransformExtensions {

// The children are not detached and re-attached: detaching an inactive parent's child would wake
// it. Restoring their world positions after the move gives the same poses and the same order.
void CenterOnChildred(Engine::Transform& aParent) {
    std::vector<Engine::Transform*> children = Tools::GetChilds(aParent);
    if (children.empty()) return;
    std::vector<Engine::Vector3> positions;
    Engine::Vector3 sum(0.0f);
    for (Engine::Transform* child : children) {
        positions.push_back(child->Position());
        sum += positions.back();
    }
    aParent.SetPosition(sum / static_cast<float>(children.size()));
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->SetPosition(positions[i]);
}

void DestroyAllChilds(Engine::Transform& transform) {
    for (Engine::Transform* child : Tools::GetChilds(transform))
        Tools::Destroy(child->GetEntity());
}

void ToNavMesh(Engine::Transform& transform) {
    const auto hit = Engine::NavMesh::SamplePosition(transform.Position(), std::numeric_limits<float>::max(),
                                                     Engine::NavMesh::AllAreas);
    if (hit) transform.SetPosition(hit->position);
}

}  // namespace GameCore::TransformExtensions
