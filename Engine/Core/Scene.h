#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Entity.h"

namespace Engine {

/// A tree of entities. The running scene's entities wake and get their hooks; a holding scene (the
/// entities of a template) never does.
class Scene {
public:
    Scene(std::string name, bool live) : _name(std::move(name)), _live(live) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    bool IsLive() const { return _live; }

    /// A new active entity under `parent` (null: at the root). It wakes when activated or, if the
    /// scene is live and it is active, at once.
    Entity& CreateEntity(std::string name, Entity* parent = nullptr);
    const std::vector<std::unique_ptr<Entity>>& Roots() const { return _roots; }
    /// Follows "/A/B" (or "A/B") from the root.
    Entity* Find(std::string_view path);
    /// The first active entity with that tag, depth first.
    Entity* FindWithTag(std::string_view tag);

private:
    friend class Entity;
    friend class Lifecycle;
    friend class Runtime;
    std::unique_ptr<Entity> DetachRoot(Entity& root);
    void AdoptRoot(std::unique_ptr<Entity> root);
    void Tidy();

    std::string _name;
    bool _live;
    std::vector<std::unique_ptr<Entity>> _roots;
};

}  // namespace Engine
