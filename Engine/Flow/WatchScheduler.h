#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

struct TimeState;

namespace Detail {

/// One subscription: its owner, how it ends, and how its source is read.
class WatchEntry : public std::enable_shared_from_this<WatchEntry> {
public:
    virtual ~WatchEntry() = default;

    /// Once, when subscribed.
    virtual void Attach(const TimeState& time) = 0;
    /// Once a frame; a source that pushes its values does nothing here.
    virtual void Poll(const TimeState& time) = 0;

    /// With `untilDisabled`, the owner must be a component, and the subscription also ends once the
    /// component, having been active and enabled, no longer is.
    void SetOwner(Object* owner, bool untilDisabled);
    /// Ended by hand, by its source, by an exception, or by its owner.
    bool Ended();
    void End() { _ended = true; }
    /// Runs the subscriber's code: an exception is logged with the owner and ends the subscription.
    template <class F>
    void Guarded(F&& work) {
        try {
            work();
        } catch (const std::exception& e) {
            Fail(e);
        }
    }

protected:
    Object* Owner() const { return _owner.GetObject(); }

private:
    void Fail(const std::exception& error);

    Ref<Object> _owner;
    bool _hasOwner = false;
    bool _untilDisabled = false;
    bool _sawLive = false;
    bool _ended = false;
};

/// Adds a subscription to the running engine's watches and attaches it.
void AddWatch(const std::shared_ptr<WatchEntry>& entry);

}  // namespace Detail

/// The run's subscriptions, read once a frame in the order they were made.
class WatchScheduler {
public:
    explicit WatchScheduler(const TimeState& time) : _time(time) {}

    void Add(std::shared_ptr<Detail::WatchEntry> entry);
    void Advance();

private:
    const TimeState& _time;
    std::vector<std::shared_ptr<Detail::WatchEntry>> _entries;
    std::vector<std::shared_ptr<Detail::WatchEntry>> _ended;  // out of the list while they are destroyed
};

}  // namespace Engine
