/*
 * Reuses copies of one entity instead of making and destroying them. `_all` refers to every living
 * copy and `_waiting` to the inactive ones among them. Spawn takes from `_waiting` or calls Make;
 * Despawn puts a copy back.
 */
#include "Engine/Services/TemplatePool.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Runtime/Runtime.h"

namespace Engine {

Entity& TemplatePool::Make(Entity* parent) {
    Entity& original = *_original;
    const bool active = original.ActiveSelf();
    // The copy takes over the inactive flag; the template's own flag is put back on both ways out.
    original.SetActive(false);
    Entity* copy = nullptr;
    try {
        copy = &Runtime::Current().Instantiate(original, parent);
    } catch (...) {
        original.SetActive(active);
        throw;
    }
    original.SetActive(active);
    _all.emplace_back(copy);
    return *copy;
}

void TemplatePool::Forget() {
    std::erase_if(_all, [](const Ref<Entity>& e) { return !e; });
    std::erase_if(_waiting, [](const Ref<Entity>& e) { return !e; });
}

Entity& TemplatePool::Spawn(glm::vec3 position, glm::quat rotation, Entity* parent) {
    // Dropping dead references first means that the one taken from `_waiting` below is a living
    // entity.
    Forget();
    Entity* copy = nullptr;
    if (!_waiting.empty()) {
        copy = _waiting.back().Get();
        _waiting.pop_back();
        copy->SetParent(parent, false);
    } else {
        copy = &Make(parent);
    }
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    copy->SetActive(true);
    return *copy;
}

void TemplatePool::Despawn(Entity& copy) {
    Forget();
    const auto mine = [&copy](const Ref<Entity>& e) { return e.Get() == &copy; };
    if (std::none_of(_all.begin(), _all.end(), mine))
        throw std::invalid_argument("'" + copy.Name() + "' was not spawned by this pool");
    // A second Despawn does nothing; listed twice, one copy would be handed to two callers.
    if (std::any_of(_waiting.begin(), _waiting.end(), mine)) return;
    copy.SetActive(false);
    _waiting.emplace_back(&copy);
}

// `count` is a total that includes copies in use: with 3 made, Prewarm(5) makes 2 more.
void TemplatePool::Prewarm(size_t count) {
    Forget();
    while (_all.size() < count)
        _waiting.emplace_back(&Make(nullptr));
}

size_t TemplatePool::Waiting() const {
    return static_cast<size_t>(
        std::count_if(_waiting.begin(), _waiting.end(), [](const Ref<Entity>& e) { return bool(e); }));
}

size_t TemplatePool::Made() const {
    return static_cast<size_t>(
        std::count_if(_all.begin(), _all.end(), [](const Ref<Entity>& e) { return bool(e); }));
}

}  // namespace Engine
