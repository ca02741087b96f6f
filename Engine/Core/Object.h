#pragma once
#include <cstdint>
#include <string>

namespace Engine {

class TypeInfo;

/// Root of everything a Ref can point at: entities, components and assets.
/// Each object owns a slot in the object table; destroying it bumps the slot's generation, so every
/// Ref to it turns false at once, while the memory itself is freed only between frames.
class Object {
public:
    Object();
    /// A copy is a new object: it gets its own slot.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    /// Entities and assets have their own names; a component answers with its entity's.
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;

    uint32_t InstanceId() const { return _slot; }
    uint32_t Generation() const { return _generation; }
    bool IsDestroyed() const { return _destroyed; }

    /// The described type of this object, or null for a type the table does not know.
    const TypeInfo* GetType() const;

protected:
    /// Invalidates every Ref at once; the caller still owns the memory.
    void MarkDestroyed();

private:
    friend class ObjectTable;
    friend class Lifecycle;
    // Kept small: the per-frame loops read a component's first bytes only.
    uint32_t _slot = 0;
    uint32_t _generation = 0;
    bool _destroyed = false;
};

/// The slot table behind Ref: a slot holds the live object and the generation it was given.
class ObjectTable {
public:
    static Object* Find(uint32_t slot, uint32_t generation);
    static uint32_t LiveCount();

private:
    friend class Object;
    static void Add(Object& object);
    static void Remove(Object& object);
};

}  // namespace Engine
