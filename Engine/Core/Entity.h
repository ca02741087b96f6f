#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"

namespace Engine {

class Scene;

/// A named node of a scene: a transform, components, children, an active flag, a tag and a layer.
/// Entities are made by the Runtime (or a scene or template load), never with new.
class Entity : public Object {
public:
    ~Entity() override;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }

    Transform& GetTransform() { return *_transform; }
    const Transform& GetTransform() const { return *_transform; }

    Entity* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<Entity>>& Children() const { return _children; }
    /// Moves this entity under another (null: to the scene's root), keeping its world pose if asked.
    void SetParent(Entity* parent, bool keepWorldPose = true);
    /// Leaves its parent where it stands, as a root of its scene.
    void LeaveParent() { SetParent(nullptr, true); }
    /// The place among its parent's children (or the scene's roots); later ones draw on top.
    int SiblingIndex() const;
    /// Moves it to that place among its siblings; an index past either end means that end.
    void SetSiblingIndex(int index);
    Entity& Root();

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    /// Activating wakes and enables the components that now count as active; deactivating disables them.
    void SetActive(bool active);

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// "/Root/Child" from the scene's root.
    std::string Path() const;
    /// Follows a path: "Child/Grandchild", ".", "..", "../Sibling", or "/From/Root".
    Entity* Find(std::string_view path);
    Scene* GetScene() const { return _scene; }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    /// Takes a component made elsewhere (the loader, a copy); wakes it now if the entity is active.
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (component->IsDestroyed()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (component->IsDestroyed()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        }
        return found;
    }
    /// This entity first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children) {
            if (child->IsDestroyed()) continue;
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* own : GetComponents<T>())
            found.push_back(own);
        for (const auto& child : _children) {
            if (!child->IsDestroyed()) child->GetComponentsInChildren(found, includeInactive);
        }
    }
    /// This entity first, then its ancestors.
    template <class T>
    T* GetComponentInParent() {
        for (Entity* e = this; e; e = e->_parent) {
            if (T* found = e->GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Scene;
    friend class Runtime;
    friend class Lifecycle;
    Entity() = default;

    std::unique_ptr<Entity> Detach(Entity& child);
    /// Hands destroyed components and children to the graveyard.
    void Tidy();

    std::string _name;
    Transform* _transform = nullptr;
    Entity* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Entity>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
};

}  // namespace Engine
