#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"

namespace GameCore {

/// The registrants of a dispatcher, called in registration order. The list is never changed in
/// place: each add and removal stores a new one, and a pass reads the list anew at every step, so
/// registrations made by a hook work on a whole list. The pass itself allocates nothing.
template <class Item, void (Item::*Hook)()>
class TickList {
public:
    /// Appends an item not yet present; items are engine objects (components), others are refused.
    void Add(Item* item) {
        Entry added{Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(item)), item};
        if (!added.live || Contains(item)) return;
        std::vector<Entry> grown;
        grown.reserve(_items.size() + 1);
        grown.assign(_items.begin(), _items.end());
        grown.push_back(added);
        _items = std::move(grown);
    }

    /// Drops the item; false when it was not there. The items behind it move one place forward, so
    /// in a running pass the one right behind it is passed over this time.
    bool Remove(Item* item) {
        auto it = Find(item);
        if (it == _items.end()) return false;
        std::vector<Entry> shrunk;
        shrunk.reserve(_items.size() - 1);
        shrunk.insert(shrunk.end(), _items.cbegin(), it);
        shrunk.insert(shrunk.end(), it + 1, _items.cend());
        _items = std::move(shrunk);
        return true;
    }

    /// As many steps as there were items when it began; it ends early at the end of a list that
    /// shrank meanwhile. Destroyed items are passed over. A hook's exception ends the pass.
    void Pass() {
        const size_t count = _items.size();
        for (size_t i = 0; i < count && i < _items.size(); ++i) {
            const Entry entry = _items[i];
            if (entry.live) (entry.item->*Hook)();
        }
    }

    bool Empty() const { return _items.empty(); }

    /// The collection listing of the debug lines, written to the log.
    void Log() const {
        std::vector<const Engine::Object*> objects;
        for (const Entry& entry : _items)
            objects.push_back(entry.live.GetObject());
        DebugStringExtensions::Log(&objects, true);
    }

private:
    /// The pointer is used only while the Ref says its object lives; the Ref alone would cost a
    /// cast to the interface at every step.
    struct Entry {
        Engine::Ref<Engine::Object> live;
        Item* item;
    };

    auto Find(const Item* item) const {
        return std::find_if(_items.begin(), _items.end(), [item](const Entry& e) { return e.item == item; });
    }
    bool Contains(const Item* item) const { return Find(item) != _items.end(); }

    std::vector<Entry> _items;
};

/// The first live component T of the running scene, depth first, or null.
template <class T>
T* FindInScene() {
    for (const auto& root : Engine::Runtime::Current().ActiveScene().Roots()) {
        if (root->IsDestroyed()) continue;
        if (T* found = root->template GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

}  // namespace GameCore
