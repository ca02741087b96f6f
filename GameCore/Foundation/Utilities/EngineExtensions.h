#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Flow/Routine.h"
#include "Engine/UI/RectTransform.h"

namespace GameCore::EngineExtensions {

/// Editor bookkeeping: nothing to do in our build, where an authoring run writes its file back.
inline void Save(Engine::Asset&) {}
inline void Rename(Engine::Asset&, std::string_view /*newName*/) {}
inline void SelectMeInEditor(Engine::Object&) {}
inline void CreateAsset(Engine::Asset&, std::string_view /*path*/) {}

/// Renames to newName (the current name when blank) followed by the instance id.
void ReNameWithID(Engine::Object& object, std::string_view newName);

template <class T>
T& GetOrAddComponent(Engine::Entity& entity) {
    if (T* found = entity.GetComponent<T>()) return *found;
    return *entity.AddComponent<T>();
}
template <class T>
T& GetOrAddComponent(Engine::Component& component) {
    return GetOrAddComponent<T>(component.GetEntity());
}

/// The same as Tools::DelayAction.
Engine::RoutineHandle DelayAction(Engine::Component& component, float timeDelay,
                                  std::function<void()> action);
/// Places the rectangle by its edges' offsets from its anchors: the lower left corner (left, bottom)
/// in, the upper right (right, top) in; with stretched anchors that is a margin on each side.
void SetRect(Engine::RectTransform& rectTransform, float left, float top, float right, float bottom);
void SetRect(Engine::RectTransform& rectTransform, float all);
/// Stretches over the whole parent, with the given anchored position.
void SetFullSizeOfParent(Engine::RectTransform& rectTransform, glm::vec2 anchoredPosition);

/// Runs on the host a tween from startValue to endValue over duration seconds of scaled time: each
/// frame the value is logged and handed to action; after the end is passed one frame goes by, then
/// the end value comes exactly, and onComplete is called the frame after that.
Engine::RoutineHandle TweenVirtualFloat(Engine::Component& component, float startValue, float endValue,
                                        float duration, std::function<void(float)> action,
                                        std::function<void()> onComplete);

/// The member nearest to target by world position, the first of equals in list order; destroyed
/// members are passed over. Null when none is left.
Engine::Transform* FindNearWith(const std::vector<Engine::Ref<Engine::Transform>>& points,
                                const Engine::Transform& target);
float DistanceTo(const Engine::Transform& transform, const Engine::Transform& other);

/// The object itself when it is a T, else an entity's component T, else null.
template <class T>
T* GetInerfaceType(Engine::Object* object) {
    if (T* typed = dynamic_cast<T*>(object)) return typed;
    if (auto* entity = dynamic_cast<Engine::Entity*>(object)) return entity->GetComponent<T>();
    return nullptr;
}

}  // namespace GameCore::EngineExtensions
