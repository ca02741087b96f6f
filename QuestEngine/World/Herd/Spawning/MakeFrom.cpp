#include "QuestEngine/World/Herd/Spawning/MakeFrom.h"

#include "Engine/Runtime/Runtime.h"

namespace QuestEngine {

// A template never wakes, so switching its root off for the copy wakes nothing; the copy is then
// given the template's own state.
Engine::Entity& MakeFrom(Engine::Template& original, Engine::Vector3 position, Engine::Transform* parent) {
    Engine::Entity& root = original.Root();
    const bool active = root.ActiveSelf();
    root.SetActive(false);
    Engine::Entity* copy = nullptr;
    try {
        copy = &Engine::Runtime::Current().Instantiate(root, parent ? &parent->GetEntity() : nullptr);
    } catch (...) {
        root.SetActive(active);
        throw;
    }
    root.SetActive(active);
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(Engine::QuaternionIdentity());
    copy->SetActive(active);
    return *copy;
}

}  // namespace QuestEngine
