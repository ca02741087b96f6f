#pragma once
#include <stdexcept>
#include <type_traits>

#include "Engine/Core/Object.h"

namespace Engine {

/// Thrown when code uses a Ref that is empty or whose object was destroyed.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("use of a missing or destroyed object") {}
};

/// The untyped part of every Ref: a slot and the generation it was taken at.
class RefBase {
public:
    Object* GetObject() const { return ObjectTable::Find(_slot, _generation); }
    explicit operator bool() const { return GetObject() != nullptr; }
    bool operator==(const RefBase& other) const = default;
    uint32_t Slot() const { return _slot; }

protected:
    RefBase() = default;
    explicit RefBase(const Object* object)
        : _slot(object && !object->IsDestroyed() ? object->InstanceId() : 0),
          _generation(object && !object->IsDestroyed() ? object->Generation() : 0) {}
    void Assign(const Object* object) { *this = RefBase(object); }

private:
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// A weak, generation-checked handle. T may be an interface that an object implements.
/// False when empty or destroyed; -> and * throw DeadReference then.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(ToObject(object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : RefBase(ToObject(static_cast<T*>(other.Get()))) {}

    /// Null when empty, destroyed or not a T.
    T* Get() const {
        Object* object = GetObject();
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(object);
        } else {
            return dynamic_cast<T*>(object);
        }
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return GetObject() != nullptr; }

    /// Points this Ref at an object, checking that it is a T; returns false (and empties it) if not.
    bool SetObject(Object* object) {
        T* typed = dynamic_cast<T*>(object);
        Assign(typed ? object : nullptr);
        return typed != nullptr;
    }

private:
    T* Checked() const {
        T* object = Get();
        if (!object) throw DeadReference();
        return object;
    }
    static const Object* ToObject(T* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return object;
        } else {
            return dynamic_cast<const Object*>(object);
        }
    }
};

}  // namespace Engine
