#include "GameCore/Foundation/Utilities/EngineExtensions.h"

#include <algorithm>

#include "Engine/Core/Component.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Values/Format.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Utilities/StringExtensions.h"
#include "GameCore/Foundation/Utilities/Tools.h"

namespace GameCore::EngineExtensions {
namespace {

void report(float value, const std::function<void(float)>& action) {
    Engine::Log::Info(Engine::Format("{0}", value));
    if (action) action(value);
}

Engine::Routine tween(float startValue, float endValue, float duration, std::function<void(float)> action,
                      std::function<void()> onComplete) {
    float t = 0.0f;
    while (t <= 1.0f) {
        t += Engine::Time::DeltaTime() / duration;
        report(startValue + (endValue - startValue) * std::min(t, 1.0f), action);
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
    report(endValue, action);
    co_await Engine::NextFrame();
    if (onComplete) onComplete();
}

}  // namespace

Engine::RoutineHandle DelayAction(Engine::Component& component, float timeDelay,
                                  std::function<void()> action) {
    return Tools::DelayAction(component, timeDelay, std::move(action));
}

Engine::RoutineHandle TweenVirtualFloat(Engine::Component& component, float startValue, float endValue,
                                        float duration, std::function<void(float)> action,
                                        std::function<void()> onComplete) {
    return component.StartRoutine(
        tween(startValue, endValue, duration, std::move(action), std::move(onComplete)));
}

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

void SetRect(Engine::RectTransform& rectTransform, float left, float top, float right, float bottom) {
    const glm::vec2 offsetMin(left, bottom);
    const glm::vec2 offsetMax(-right, -top);
    const glm::vec2 size = offsetMax - offsetMin;
    rectTransform.SetSizeDelta(size);
    rectTransform.SetAnchoredPosition(offsetMin + size * rectTransform.Pivot());
}

void SetRect(Engine::RectTransform& rectTransform, float all) {
    SetRect(rectTransform, all, all, all, all);
}

void SetFullSizeOfParent(Engine::RectTransform& rectTransform, glm::vec2 anchoredPosition) {
    rectTransform.SetFullSizeOfParent(anchoredPosition);
}

}  // namespace GameCore::EngineExtensions
