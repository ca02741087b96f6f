#pragma once
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "GameCore/Foundation/Utilities/EmptyValue.h"
#include "GameCore/Foundation/Utilities/SimpleExtentions.h"

namespace GameCore {

/// A shuffle bag: hands out the items of a source in random order, each once a pass, never the
/// same item twice in a row (also across passes), and refills itself from the source when a pass
/// is used up. The source is shared, so items added to it later come in at the next refill.
template <class T>
class RandomStack {
public:
    explicit RandomStack(std::shared_ptr<const std::vector<T>> source)
        : _starCollection(std::move(source)), _randCollection(Source()) {}
    /// A bag over a fixed list of its own.
    explicit RandomStack(std::vector<T> items)
        : RandomStack(std::make_shared<const std::vector<T>>(std::move(items))) {}

    /// The next item. The first one differs from the type's empty value unless the source has a
    /// single item. Throws std::logic_error when the source is empty.
    T Get() {
        const std::vector<T>& source = Source();
        if (source.empty()) throw std::logic_error("RandomStack: the source has no items to hand out");
        if (source.size() == 1) return source.front();
        if (_randCollection.empty()) _randCollection = source;
        // A source with equal items (A, A, B) can leave a bag of nothing but the last item: then
        // this pass ends early and a new one starts, so Get always returns.
        if (!HasOtherThanLast()) {
            _randCollection = source;
            if (!HasOtherThanLast()) return Take(_lastRandom);
        }
        T drawn = SimpleExtentions::GetRandom(_randCollection);
        while (drawn == _lastRandom)
            drawn = SimpleExtentions::GetRandom(_randCollection);
        return Take(drawn);
    }

    /// Drops the first item equal to `rand` from the bag.
    void Remove(const T& rand) {
        auto it = std::find(_randCollection.begin(), _randCollection.end(), rand);
        if (it != _randCollection.end()) _randCollection.erase(it);
    }

private:
    const std::vector<T>& Source() const {
        static const std::vector<T> none;
        return _starCollection ? *_starCollection : none;
    }
    bool HasOtherThanLast() const {
        return std::any_of(_randCollection.begin(), _randCollection.end(),
                           [this](const T& item) { return !(item == _lastRandom); });
    }
    T Take(T item) {
        Remove(item);
        _lastRandom = item;
        return item;
    }

    std::shared_ptr<const std::vector<T>> _starCollection;
    std::vector<T> _randCollection;
    T _lastRandom = EmptyValue<T>();
};

}  // namespace GameCore
