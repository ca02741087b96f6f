#include "GameCore/Foundation/Utilities/EngineExtensions.h"

#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Utilities/StringExtensions.h"

namespace GameCore::EngineExtensions {

void ReNameWithID(Engine::Object& object, std::string_view newName) {
    std::string name = StringExtensions::IsNullOrWhitespace(newName) ? object.Name() : std::string(newName);
    object.SetName(name + std::to_string(object.InstanceId()));
}

Engine::Transform* FindNearWith(const std::vector<Engine::Ref<Engine::Transform>>& points,
                                const Engine::Transform& target) {
    Engine::Transform* nearest = nullptr;
    float best = 0.0f;
    for (const auto& point : points) {
        Engine::Transform* live = point.Get();
        if (!live) continue;
        float distance = DistanceTo(*live, target);
        if (!nearest || distance < best) {
            nearest = live;
            best = distance;
        }
    }
    return nearest;
}

float DistanceTo(const Engine::Transform& transform, const Engine::Transform& other) {
    return Engine::Distance(transform.Position(), other.Position());
}

}  // namespace GameCore::EngineExtensions
