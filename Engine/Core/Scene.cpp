/*
 * Owns the root entities of a scene and, through them, the whole tree, and looks entities up by
 * path or tag. Destroyed roots stay in the list until Tidy buries them, so the lookups skip them.
 */
#include "Engine/Core/Scene.h"

#include <stdexcept>

#include "Engine/Core/Lifecycle.h"

namespace Engine {

Scene::~Scene() {
    Lifecycle::Forget(*this);
    _roots.clear();
}

Entity& Scene::CreateEntity(std::string name, Entity* parent) {
    auto entity = std::unique_ptr<Entity>(new Entity());
    Entity& raw = *entity;
    raw.SetName(std::move(name));
    // Scene and parent are set before Attach, which may wake the component and needs both to judge
    // whether the entity is active.
    raw._scene = this;
    raw._parent = parent;
    raw.Attach(std::make_unique<Transform>());
    if (parent) {
        parent->_children.push_back(std::move(entity));
    } else {
        _roots.push_back(std::move(entity));
    }
    return raw;
}

Entity* Scene::Find(std::string_view path) {
    while (path.starts_with('/'))
        path.remove_prefix(1);
    size_t slash = path.find('/');
    // "/A/B" gives "A" here and leaves "B" for the root's own Find. The first living root with
    // that name decides, even if a later namesake has the child.
    std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->IsDestroyed() || root->Name() != first) continue;
        return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

namespace {

Entity* findTag(Entity& entity, std::string_view tag) {
    // Checking ActiveSelf is enough, because the descent from the root already stops at an
    // inactive ancestor.
    if (entity.IsDestroyed() || !entity.ActiveSelf()) return nullptr;
    if (entity.Tag() == tag) return &entity;
    for (const auto& child : entity.Children()) {
        if (Entity* found = findTag(*child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

Entity* Scene::FindWithTag(std::string_view tag) {
    for (const auto& root : _roots) {
        if (Entity* found = findTag(*root, tag)) return found;
    }
    return nullptr;
}

std::unique_ptr<Entity> Scene::DetachRoot(Entity& root) {
    for (auto it = _roots.begin(); it != _roots.end(); ++it) {
        if (it->get() == &root) {
            std::unique_ptr<Entity> taken = std::move(*it);
            _roots.erase(it);
            return taken;
        }
    }
    throw std::logic_error("not a root of this scene");
}

void Scene::AdoptRoot(std::unique_ptr<Entity> root) {
    _roots.push_back(std::move(root));
}

void Scene::Tidy() {
    for (auto& root : _roots) {
        // Moving a root out leaves a null, which the erase below removes.
        if (root->IsDestroyed()) Lifecycle::Bury(std::move(root));
    }
    std::erase(_roots, nullptr);
}

}  // namespace Engine
