#pragma once
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"

namespace Engine {

/// Copies of one template made through Runtime::Instantiate and used again: a despawned copy is
/// deactivated and waits for the next Spawn instead of being destroyed. Copies destroyed elsewhere
/// are simply forgotten.
class TemplatePool {
public:
    /// `original` is a template's root (or any entity tree) that copies are made from. Its active flag
    /// is turned off for the moment of each copy, so a copy wakes only once it is placed.
    explicit TemplatePool(Entity& original) : _original(&original) {}

    /// An inactive copy if one waits, else a new one; placed, put under `parent` and activated.
    Entity& Spawn(glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0), Entity* parent = nullptr);
    /// Deactivates a copy of this pool and keeps it for reuse; an entity that is not one is refused
    /// with std::invalid_argument.
    void Despawn(Entity& copy);
    /// Makes copies ahead of need, inactive.
    void Prewarm(size_t count);

    size_t Waiting() const;
    size_t Made() const;

private:
    Entity& Make(Entity* parent);
    void Forget();

    Ref<Entity> _original;
    std::vector<Ref<Entity>> _all;
    std::vector<Ref<Entity>> _waiting;
};

}  // namespace Engine
