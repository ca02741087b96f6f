#pragma once
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"
#include "GameCore/Foundation/Utilities/EmptyValue.h"
#include "GameCore/Foundation/Utilities/RandomStack.h"
#include "GameCore/Foundation/Utilities/SimpleExtentions.h"

namespace GameCore {

/// How a set keeps its items: values as they are, engine objects as Refs (a destroyed member
/// reads as null and is passed over by the iterations).
template <class T>
struct SetItem {
    using Stored = T;
    static T Out(const Stored& item) { return item; }
    static bool Live(const Stored&) { return true; }
};
template <class U>
struct SetItem<U*> {
    using Stored = Engine::Ref<U>;
    static U* Out(const Stored& item) { return item.Get(); }
    static bool Live(const Stored& item) { return static_cast<bool>(item); }
};

/// A data asset holding a duplicate-free list in insertion order, announcing each add and remove.
/// Removals asked for while the set is iterated wait until the iteration ends, so members that
/// unregister themselves in reaction to it (deactivated by the loop, say) do not disturb it.
/// T is the payload: a value, or a pointer to an engine object (kept as a Ref).
template <class T>
class RuntimeSet : public Engine::Asset {
public:
    using Item = typename SetItem<T>::Stored;
    using List = std::vector<Item>;
    using Event = Engine::WiredEvent<T>;

    static void Describe(Engine::Type<RuntimeSet>& type) { DescribeSet(type); }
    /// The fields and operations every set shows to data, for the Describe of a derived set.
    template <class Self>
    static void DescribeSet(Engine::Type<Self>& type) {
        type.Field("items", &RuntimeSet::_items)
            .Field("onAddComplete", &RuntimeSet::onAddComplete)
            .Field("onRemoveComplete", &RuntimeSet::onRemoveComplete)
            .Operation("Add", &RuntimeSet::Add)
            .Operation("Remove", &RuntimeSet::Remove)
            .Operation("Clear", &RuntimeSet::Clear)
            .Operation("Log", &RuntimeSet::Log);
    }

    virtual Event& OnAddComplete() { return onAddComplete; }
    virtual Event& OnRemoveComplete() { return onRemoveComplete; }

    /// Appends the item unless it is present (or a null object) and announces it.
    void Add(T item) {
        Item stored(item);
        if (!SetItem<T>::Live(stored)) return;
        _listMissing = false;
        if (Contains(item)) return;
        _items.push_back(stored);
        OnAddComplete().Invoke(item);
    }

    /// Removes the item and announces it, or, while an iteration runs, queues it for its end.
    void Remove(T item) {
        Item stored(item);
        auto it = std::find(_items.begin(), _items.end(), stored);
        if (it == _items.end()) return;
        if (_startIterrate) {
            _itemsFromRemove.push_back(stored);
            return;
        }
        _items.erase(it);
        OnRemoveComplete().Invoke(item);
    }

    /// The guarded iteration, in list order. Does nothing inside another iteration of this set.
    /// An item added by the action is not visited.
    void ForEach(const std::function<void(T)>& action) {
        if (!action || _startIterrate || IsEmpty()) return;
        Iterate([&] {
            for (size_t i = 0, count = _items.size(); i < count && i < _items.size(); ++i) {
                if (SetItem<T>::Live(_items[i])) action(SetItem<T>::Out(_items[i]));
            }
        });
    }

    /// From the last item to the first, without the guard: removals happen at once.
    void Forr(const std::function<void(T)>& action) {
        if (!action) return;
        for (size_t i = _items.size(); i-- > 0;) {
            if (i < _items.size() && SetItem<T>::Live(_items[i])) action(SetItem<T>::Out(_items[i]));
        }
    }

    /// The first live item matching, or the empty value; runs guarded like ForEach.
    T Find(const std::function<bool(T)>& match) {
        T found = EmptyValue<T>();
        Iterate([&] {
            for (size_t i = 0; i < _items.size(); ++i) {
                if (!SetItem<T>::Live(_items[i])) continue;
                T item = SetItem<T>::Out(_items[i]);
                if (match(item)) {
                    found = item;
                    return;
                }
            }
        });
        return found;
    }
    std::vector<T> FindAll(const std::function<bool(T)>& match) {
        std::vector<T> found;
        Iterate([&] {
            for (size_t i = 0; i < _items.size(); ++i) {
                if (SetItem<T>::Live(_items[i]) && match(SetItem<T>::Out(_items[i])))
                    found.push_back(SetItem<T>::Out(_items[i]));
            }
        });
        return found;
    }
    /// Each live item mapped. The mapping runs after the guard has ended, over the members as they
    /// were, so removals it makes happen at once.
    template <class R>
    std::vector<R> Select(const std::function<R(T)>& selector) {
        std::vector<T> members;
        Iterate([&] {
            for (const Item& item : _items) {
                if (SetItem<T>::Live(item)) members.push_back(SetItem<T>::Out(item));
            }
        });
        std::vector<R> mapped;
        for (const T& item : members)
            mapped.push_back(selector(item));
        return mapped;
    }

    bool Exists(const std::function<bool(T)>& match) const {
        return std::any_of(_items.begin(), _items.end(), [&](const Item& item) {
            return SetItem<T>::Live(item) && match(SetItem<T>::Out(item));
        });
    }
    bool TrueForAll(const std::function<bool(T)>& match) const {
        return std::all_of(_items.begin(), _items.end(), [&](const Item& item) {
            return !SetItem<T>::Live(item) || match(SetItem<T>::Out(item));
        });
    }
    bool Contains(T item) const {
        return std::find(_items.begin(), _items.end(), Item(item)) != _items.end();
    }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }

    /// Checked: throws std::out_of_range outside [0, Count).
    T operator[](int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("runtime set index " + std::to_string(index));
        return SetItem<T>::Out(_items[static_cast<size_t>(index)]);
    }
    T Last() const {
        if (IsEmpty()) throw std::out_of_range("the last item of an empty runtime set");
        return SetItem<T>::Out(_items.back());
    }
    /// A copy of the items (destroyed objects as null).
    std::vector<T> ToArray() const {
        std::vector<T> copy;
        for (const Item& item : _items)
            copy.push_back(SetItem<T>::Out(item));
        return copy;
    }
    /// The set's own list, or null after Clear until the next Add.
    List* ToList() { return _listMissing ? nullptr : &_items; }
    /// Replaces the items, in order, without a duplicate check or events.
    void CopyFrom(const std::vector<T>& items) {
        _items.assign(items.begin(), items.end());
        _listMissing = false;
    }

    /// Removes every item through the guarded iteration, so each is announced, then drops the list.
    /// The shuffle bag goes with it, so unique picks follow the items added afterwards.
    void Clear() {
        ForEach([this](T item) { Remove(item); });
        _items.clear();
        _listMissing = true;
        _randomStack.reset();
    }

    /// A uniformly random item; throws std::out_of_range when the set is empty.
    virtual T GetRandom() { return SetItem<T>::Out(SimpleExtentions::GetRandom(_items)); }
    /// The next item of the set's shuffle bag, never the same twice in a row.
    T GetRandomUnique() {
        if (!_randomStack) {
            _randomStack = std::make_unique<RandomStack<Item>>(
                std::shared_ptr<const List>(std::shared_ptr<void>(), &_items));
        }
        return SetItem<T>::Out(_randomStack->Get());
    }

    /// Writes the items as one plain log line, in the debug lines' collection listing.
    void Log() const {
        const std::vector<T> items = ToArray();
        DebugStringExtensions::Log(_listMissing ? nullptr : &items, true);
    }

protected:
    /// Appends without the duplicate test and without the add event, as a table pasted by hand is.
    void AppendUnannounced(T item) {
        _items.push_back(Item(item));
        _listMissing = false;
    }

    Event onAddComplete;
    Event onRemoveComplete;

private:
    // Runs work with the iteration flag set; the outermost iteration clears it and carries out the
    // queued removals, also when work throws, so the set never stays locked.
    template <class Work>
    void Iterate(Work&& work) {
        if (_startIterrate) {
            work();
            return;
        }
        _startIterrate = true;
        try {
            work();
        } catch (...) {
            EndIteration();
            throw;
        }
        EndIteration();
    }

    // An item queued twice is removed and announced once. Every queued removal happens even when a
    // handler throws; the first exception goes on to the caller afterwards.
    void EndIteration() {
        _startIterrate = false;
        List queued;
        queued.swap(_itemsFromRemove);
        std::exception_ptr failure;
        for (const Item& item : queued) {
            try {
                RemoveStored(item);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
    }

    void RemoveStored(const Item& item) {
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return;
        _items.erase(it);
        OnRemoveComplete().Invoke(SetItem<T>::Out(item));
    }

    List _itemsFromRemove;
    bool _startIterrate = false;
    List _items;
    bool _listMissing = false;
    std::unique_ptr<RandomStack<Item>> _randomStack;
};

}  // namespace GameCore
