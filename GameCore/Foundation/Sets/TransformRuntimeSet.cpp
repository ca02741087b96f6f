#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"

namespace GameCore {

void TransformRuntimeSet::Describe(Engine::Type<TransformRuntimeSet>& type) {
    DescribeSet(type);
    type.Operation("SetActive", &TransformRuntimeSet::SetActive)
        .Operation("ResetDefault", &TransformRuntimeSet::ResetDefault);
}

Engine::Transform* TransformRuntimeSet::FindNearWith(const Engine::Transform& target) {
    if (IsEmpty()) return nullptr;
    auto distance = [&target](Engine::Transform* item) {
        return EngineExtensions::DistanceTo(*item, target);
    };
    std::vector<float> distances = Select<float>(distance);
    if (distances.empty()) return nullptr;
    float nearest = *std::min_element(distances.begin(), distances.end());
    return Find([&](Engine::Transform* item) { return distance(item) == nearest; });
}

void TransformRuntimeSet::SetActive(bool active) {
    ForEach([active](Engine::Transform* item) { item->GetEntity().SetActive(active); });
}

}  // namespace GameCore
