#pragma once
#include <algorithm>
#include <vector>

#include "Engine/Core/Ref.h"

namespace GameCore {

/// Calls `answer` once on each listener that was in `current()` when the raise began and still is at
/// its turn, the last registered first. One that registers meanwhile waits for the next raise. The list
/// is read again at each turn, as answers may change it.
template <class L, class Current, class F>
void RaiseEach(Current&& current, F&& answer) {
    const std::vector<Engine::Ref<L>> present = current();
    for (auto it = present.rbegin(); it != present.rend(); ++it) {
        L* listener = it->Get();
        if (!listener) continue;
        const std::vector<Engine::Ref<L>>& now = current();
        if (std::find(now.begin(), now.end(), *it) != now.end()) answer(*listener);
    }
}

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

    /// Answers as RaiseEach does.
    template <class F>
    void Raise(F&& answer) const {
        RaiseEach<L>([this]() -> const std::vector<Engine::Ref<L>>& { return _items; }, answer);
    }

private:
    std::vector<Engine::Ref<L>> _items;
};

}  // namespace GameCore
