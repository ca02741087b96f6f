#pragma once
#include <vector>

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Transforms/TransformObject.h"

namespace GameCore {

/// A box given by its centre and size.
struct Bounds {
    Engine::Vector3 center{0.0f};
    Engine::Vector3 size{0.0f};
};

/// Lays its member transforms out in a row, member i at local position Space * i.
class TransformGroup : public TransformObject {
public:
    static void Describe(Engine::Type<TransformGroup>& type);

    /// Attaches the transform under the group and aligns; it becomes a member unless a member has
    /// its name, in which case it is a child that keeps its place.
    void Add(Engine::Entity* entity);
    void Add(Engine::Transform* newObject);
    /// The transform itself or a member of the same name is there.
    bool Contains(Engine::Entity* entity) const;
    bool Contains(Engine::Transform* trans) const;
    /// Drops the member, destroys its entity whether or not it was one, and aligns.
    void Remove(Engine::Entity* entity);
    void Remove(Engine::Transform* oldObject);

    /// Checked: throws std::out_of_range outside [0, Count). Null for a destroyed member.
    Engine::Transform* GetAt(int index) const;
    template <class T>
    T* GetAt(int index) const {
        Engine::Transform* member = GetAt(index);
        return member ? member->GetEntity().GetComponent<T>() : nullptr;
    }
    template <class T>
    T* AsAt(int index) const {
        return dynamic_cast<T*>(GetAt(index));
    }
    template <class T>
    T* AddAt(int index) const {
        return Live(index).GetEntity().template AddComponent<T>();
    }
    /// The index clamped into the members; throws std::out_of_range for an empty group.
    Engine::Transform* operator[](int index) const;
    int Count() const { return static_cast<int>(Objects.size()); }

    /// Places the live members; a destroyed one keeps its index and is passed over.
    void Align();
    Bounds rawBounds() const;

    Engine::Vector3 Space{0.0f};

private:
    Engine::Transform& Live(int index) const;

    std::vector<Engine::Ref<Engine::Transform>> Objects;
};

}  // namespace GameCore
