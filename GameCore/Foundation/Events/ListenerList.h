#pragma once
#include <algorithm>
#include <vector>

#include "Engine/Core/Ref.h"

namespace GameCore {

/// The listeners of one event asset, in the order they registered, each once.
template <class L>
class ListenerList {
public:
    ListenerList() = default;
    /// Listeners register with the asset they were loaded with; a copy starts empty.
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }

    void Add(L* listener) {
        std::erase_if(_items, [](const Engine::Ref<L>& item) { return !item; });
        if (!Contains(listener)) _items.emplace_back(listener);
    }
    void Remove(const L* listener) {
        std::erase_if(_items,
                      [listener](const Engine::Ref<L>& item) { return !item || item.Get() == listener; });
    }
    bool Contains(const L* listener) const {
        return std::any_of(_items.begin(), _items.end(),
                           [listener](const Engine::Ref<L>& item) { return item.Get() == listener; });
    }
    const std::vector<Engine::Ref<L>>& Items() const { return _items; }

    /// Calls `answer` once on each listener that was registered when the raise began and still is at
    /// its turn, the last registered first. One that registers meanwhile waits for the next raise.
    template <class F>
    void Raise(F&& answer) const {
        const std::vector<Engine::Ref<L>> present = _items;
        for (auto it = present.rbegin(); it != present.rend(); ++it) {
            L* listener = it->Get();
            if (listener && Contains(listener)) answer(*listener);
        }
    }

private:
    std::vector<Engine::Ref<L>> _items;
};

}  // namespace GameCore
