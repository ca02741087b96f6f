/*
 * Finds and remembers the scene's two dispatchers. Both Instance methods go through one helper,
 * which searches the active scene only while the cached reference has no live object. The frame
 * manager's cache sits behind its own accessor because Remove clears it too.
 */
#include "GameCore/Services/Dispatchers/TickebleManager.h"

namespace {

template <class T>
T* cachedOrFound(Engine::Ref<T>& cache) {
    // With no manager in the scene the result is null, and the next call searches again.
    if (!cache) cache = GameCore::FindInScene<T>();
    return cache.Get();
}

}  // namespace

void TickebleManager::Describe(Engine::Type<TickebleManager>& type) {
    type.Operation("LogTickebles", &TickebleManager::LogTickebles);
}

Engine::Ref<TickebleManager>& TickebleManager::Cache() {
    static Engine::Ref<TickebleManager> instance;
    return instance;
}

TickebleManager* TickebleManager::Instance() {
    return cachedOrFound(Cache());
}

void TickebleManager::Remove(ITickeble* item) {
    // With its last registrant gone the scene is likely going: the next read finds the new one.
    if (_tickables.Remove(item) && _tickables.Empty()) Cache() = nullptr;
}

void FixedTickebleManager::Describe(Engine::Type<FixedTickebleManager>&) {}

FixedTickebleManager* FixedTickebleManager::Instance() {
    static Engine::Ref<FixedTickebleManager> instance;
    return cachedOrFound(instance);
}
