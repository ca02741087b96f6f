/*
 * Runs subscriptions from attachment to removal. Add attaches an entry at once, and Advance polls
 * the entries in list order, then drops those that ended. Ended both answers and updates: it looks
 * at the owner when asked, so an owner's end is noticed at the next check.
 */
#include "Engine/Flow/WatchScheduler.h"

#include <stdexcept>

#include "Engine/Core/Component.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Flow/Flow.h"

namespace Engine {
namespace Detail {

void WatchEntry::SetOwner(Object* owner, bool untilDisabled) {
    // A null owner fails the cast too, so it is refused as well.
    if (untilDisabled && !dynamic_cast<Component*>(owner))
        throw std::invalid_argument("only a subscription owned by a component can end when it is disabled");
    _owner = Ref<Object>(owner);
    _hasOwner = owner != nullptr;
    _untilDisabled = untilDisabled;
}

bool WatchEntry::Ended() {
    if (_ended) return true;
    if (!_hasOwner) return false;
    Object* owner = _owner.GetObject();
    if (!owner) {
        _ended = true;
    } else if (_untilDisabled) {
        // SetOwner has checked the type, so a static cast is enough.
        const bool live = static_cast<Component*>(owner)->IsActiveAndEnabled();
        // An owner that starts disabled does not end the subscription: checks of off, on, off end
        // it at the third.
        _ended = _sawLive && !live;
        _sawLive = _sawLive || live;
    }
    return _ended;
}

void WatchEntry::Fail(const std::exception& error) {
    _ended = true;
    Lifecycle::Report("watch", _owner.GetObject(), error);
}

void AddWatch(const std::shared_ptr<WatchEntry>& entry) {
    Flow::Current().Watches().Add(entry);
}

}  // namespace Detail

void WatchScheduler::Add(std::shared_ptr<Detail::WatchEntry> entry) {
    // Listed before attaching, since Attach may call the handler at once and that may subscribe
    // more; those then come after this one.
    _entries.push_back(entry);
    if (!entry->Ended()) entry->Guarded([&] { entry->Attach(_time); });
}

void WatchScheduler::Advance() {
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Detail::WatchEntry& entry = *_entries[i];  // stays put when handlers subscribe more
        // Asked right before each poll, so an entry ended by an earlier handler in this pass is
        // not read.
        if (!entry.Ended()) entry.Guarded([&] { entry.Poll(_time); });
    }
    size_t kept = 0;
    for (auto& entry : _entries) {
        if (!entry->Ended()) {
            _entries[kept++] = std::move(entry);
        } else {
            _ended.push_back(std::move(entry));
        }
    }
    _entries.resize(kept);
    // Their handlers' captures may subscribe anew as they go.
    _ended.clear();
}

}  // namespace Engine
