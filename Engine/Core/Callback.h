#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

/// The code-facing multicast. A handler is an owner with a member function (compared by both), or a
/// function with an optional owner. A raise calls the handlers present when it began, in the order they
/// were added, skips those removed meanwhile or whose owner is gone, and allocates nothing.
template <class... Args>
class Callback {
public:
    using HandlerId = uint64_t;

    Callback() = default;
    /// Handlers belong to the callback they were added to; a copy starts empty.
    Callback(const Callback&) {}
    Callback& operator=(const Callback&) { return *this; }

    template <class T>
    HandlerId Add(T* owner, void (T::*method)(Args...)) {
        auto call = [owner, method](Args... args) { (owner->*method)(args...); };
        if constexpr (std::is_base_of_v<Object, T>) {
            return Push(Ref<Object>(owner), true, KeyOf(owner, method), std::move(call));
        } else {
            return Push(Ref<Object>(), false, KeyOf(owner, method), std::move(call));
        }
    }

    /// A function that lives as long as its owner; a null owner means it lives until removed.
    HandlerId Add(Object* owner, std::function<void(Args...)> function) {
        return Push(Ref<Object>(owner), owner != nullptr, Key{}, std::move(function));
    }
    HandlerId Add(std::function<void(Args...)> function) { return Add(nullptr, std::move(function)); }

    /// Removes the most recent addition of this owner and method.
    template <class T>
    bool Remove(T* owner, void (T::*method)(Args...)) {
        Key key = KeyOf(owner, method);
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (!(*it)->removed && (*it)->key == key) return Erase(**it);
        }
        return false;
    }
    bool Remove(HandlerId id) {
        for (auto& entry : _entries) {
            if (!entry->removed && entry->id == id) return Erase(*entry);
        }
        return false;
    }
    /// Removes every handler of one owner.
    void RemoveAll(const Object* owner) {
        for (auto& entry : _entries) {
            if (entry->hasOwner && entry->owner.Slot() == owner->InstanceId()) entry->removed = true;
        }
        Erase();
    }
    void Clear() {
        for (auto& entry : _entries)
            entry->removed = true;
        Erase();
    }

    bool Empty() const {
        for (const auto& entry : _entries) {
            if (Live(*entry)) return false;
        }
        return true;
    }
    size_t Count() const {
        size_t n = 0;
        for (const auto& entry : _entries)
            n += Live(*entry) ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) const {
        ++_depth;
        struct Leave {
            const Callback& self;
            ~Leave() {
                if (--self._depth == 0 && self._dirty) self.Compact();
            }
        } leave{*this};
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> entry = _entries[i];  // keeps the handler alive while it runs
            if (Live(*entry)) entry->function(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using Key = std::array<char, sizeof(void*) + sizeof(void (Object::*)())>;
    struct Entry {
        HandlerId id;
        Ref<Object> owner;
        bool hasOwner;
        bool removed = false;
        Key key;
        std::function<void(Args...)> function;
    };

    template <class T, class M>
    static Key KeyOf(T* owner, M method) {
        static_assert(sizeof(M) <= sizeof(void(Object::*)()) + sizeof(void*));
        Key key{};
        const void* address = owner;
        std::memcpy(key.data(), &address, sizeof(void*));
        std::memcpy(key.data() + sizeof(void*), &method, sizeof(M));
        return key;
    }
    static bool Live(const Entry& entry) { return !entry.removed && (!entry.hasOwner || entry.owner); }

    HandlerId Push(Ref<Object> owner, bool hasOwner, Key key, std::function<void(Args...)> function) {
        HandlerId id = ++_nextId;
        _entries.push_back(
            std::make_shared<Entry>(Entry{id, owner, hasOwner, false, key, std::move(function)}));
        return id;
    }
    bool Erase(Entry& entry) {
        entry.removed = true;
        return Erase();
    }
    /// Entries are only marked while a raise runs; the raise compacts when it ends.
    bool Erase() {
        _dirty = true;
        if (_depth == 0) Compact();
        return true;
    }
    void Compact() const {
        std::erase_if(_entries, [](const auto& entry) { return entry->removed; });
        _dirty = false;
    }

    mutable std::vector<std::shared_ptr<Entry>> _entries;
    mutable int _depth = 0;
    mutable bool _dirty = false;
    HandlerId _nextId = 0;
};

}  // namespace Engine
