/*
 * Keeps the entity tree and the components on it. A parent, or the scene for a root, owns each
 * entity through a unique_ptr, while `_parent` only points back. Attaching, moving and switching
 * entities work out activity over the whole chain of parents and call Lifecycle when it matters.
 * Destroyed children and components stay in their lists until Tidy hands them to Lifecycle, so
 * Find has to skip them.
 */
#include "Engine/Core/Entity.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Scene.h"

namespace Engine {

Entity::~Entity() {
    // Children and components go first, while their entity still exists.
    _children.clear();
    _components.clear();
}

bool Entity::ActiveInHierarchy() const {
    for (const Entity* e = this; e; e = e->_parent) {
        if (!e->_activeSelf) return false;
    }
    return !IsDestroyed();
}

void Entity::SetActive(bool active) {
    if (active == _activeSelf) return;
    // Under an inactive parent only the flag changes, since the entity is inactive in the
    // hierarchy before and after.
    bool parentActive = !_parent || _parent->ActiveInHierarchy();
    _activeSelf = active;
    if (!parentActive) return;
    if (active) {
        Lifecycle::Activate(*this);
    } else {
        Lifecycle::Deactivate(*this);
    }
}

void Entity::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer must be 0 to 31");
    _layer = layer;
}

Entity& Entity::Root() {
    Entity* e = this;
    while (e->_parent)
        e = e->_parent;
    return *e;
}

std::string Entity::Path() const {
    std::string path;
    // Builds from the leaf upward: "/Wheel" becomes "/Car/Wheel".
    for (const Entity* e = this; e; e = e->_parent)
        path = "/" + e->Name() + path;
    return path;
}

// Walks one step at a time; the first living match in sibling order wins, active or not. From
// /Car/Wheel, "../Door" goes up to Car and then down to its child Door. An empty path gives this
// entity.
Entity* Entity::Find(std::string_view path) {
    if (path.starts_with('/')) return _scene ? _scene->Find(path) : nullptr;
    Entity* at = this;
    bool atSceneRoot = false;  // ".." from a root entity: among the scene's roots
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            // The scene's roots have nothing above them, so a second step up fails.
            if (atSceneRoot || !at) return nullptr;
            at = at->_parent;
            atSceneRoot = at == nullptr;
            continue;
        }
        // `at` is null while among the roots, so its children may be read only in the other case.
        const auto& candidates = atSceneRoot ? _scene->Roots() : at->_children;
        Entity* next = nullptr;
        for (const auto& child : candidates) {
            if (!child->IsDestroyed() && child->Name() == step) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        atSceneRoot = false;
    }
    // A path that ends among the roots names no single entity.
    return atSceneRoot ? nullptr : at;
}

Component& Entity::Attach(std::unique_ptr<Component> component) {
    if (!component) throw std::invalid_argument("no component to attach");
    Component& raw = *component;
    // Set before any hook runs, so that Woken can already reach its entity.
    raw._entity = this;
    _components.push_back(std::move(component));
    if (!_transform) _transform = dynamic_cast<Transform*>(&raw);
    if (_scene && _scene->IsLive() && ActiveInHierarchy()) {
        if (!raw.IsEnabled()) {
            // A component attached while disabled still gets Woken on a live, active entity. The
            // flag is set first, so whatever the hook sets off finds it already woken.
            raw._woken = true;
            Lifecycle::Guard("Woken", raw, [](Component& c) { c.Woken(); });
        }
        Lifecycle::EnableComponent(raw);
    }
    return raw;
}

void Entity::SetParent(Entity* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    // Starts at the new parent itself, so parenting an entity to itself is refused too.
    for (Entity* p = parent; p; p = p->_parent) {
        if (p == this) throw std::invalid_argument("an entity cannot be its own ancestor");
    }
    if (parent && parent->_scene != _scene) throw std::invalid_argument("parent is in another scene");
    // Read before the links change, as the pose must be the one held under the old parent.
    glm::vec3 position = _transform->Position();
    glm::quat rotation = _transform->Rotation();
    bool wasActive = ActiveInHierarchy();
    // `self` is the only owner between the two lists; letting it go would delete this entity in
    // the middle of its own method.
    std::unique_ptr<Entity> self = _parent ? _parent->Detach(*this) : _scene->DetachRoot(*this);
    _parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(self));
    } else {
        _scene->AdoptRoot(std::move(self));
    }
    if (keepWorldPose) {
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
    }
    // Comparing before and after means a move between two active parents sets off neither call.
    bool isActive = ActiveInHierarchy();
    if (isActive && !wasActive) Lifecycle::Activate(*this);
    if (!isActive && wasActive) Lifecycle::Deactivate(*this);
}

int Entity::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    throw std::logic_error("not among its siblings");
}

void Entity::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const int from = SiblingIndex();
    // The index is the place after the move, so 10 among four siblings means 3.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto at = siblings.begin();
    if (from < to) {
        // Shifts those between by one and keeps their order: A B C D from 0 to 2 gives B C A D,
        // and from 3 to 1 the other branch gives A D B C.
        std::rotate(at + from, at + from + 1, at + to + 1);
    } else {
        std::rotate(at + to, at + from, at + from + 1);
    }
}

std::unique_ptr<Entity> Entity::Detach(Entity& child) {
    for (auto it = _children.begin(); it != _children.end(); ++it) {
        if (it->get() == &child) {
            // Taken out before the erase, which would otherwise destroy the child.
            std::unique_ptr<Entity> taken = std::move(*it);
            _children.erase(it);
            return taken;
        }
    }
    throw std::logic_error("not a child of this entity");
}

// Moving an item out leaves a null in its place, and the nulls are erased after each loop, so the
// list is not reshaped while it is walked. Only direct children are covered.
void Entity::Tidy() {
    for (auto& component : _components) {
        if (component->IsDestroyed()) Lifecycle::Bury(std::move(component));
    }
    std::erase(_components, nullptr);
    for (auto& child : _children) {
        if (child->IsDestroyed()) Lifecycle::Bury(std::move(child));
    }
    std::erase(_children, nullptr);
}

}  // namespace Engine
