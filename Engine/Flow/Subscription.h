#pragma once
#include <memory>

namespace Engine {

namespace Detail {
class WatchEntry;
}

/// A weak handle to a subscription. Letting it go does not end the subscription: its owner's
/// destruction does, or Dispose.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Detail::WatchEntry> entry) : _entry(std::move(entry)) {}

    /// The handler is not called again. Safe at any time, also more than once.
    void Dispose();
    bool IsActive() const;

private:
    std::weak_ptr<Detail::WatchEntry> _entry;
};

}  // namespace Engine
