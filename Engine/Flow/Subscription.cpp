/*
 * Works through a weak reference, so an entry that is gone counts as ended.
 */
#include "Engine/Flow/Subscription.h"

#include "Engine/Flow/WatchScheduler.h"

namespace Engine {

void Subscription::Dispose() {
    if (auto entry = _entry.lock()) entry->End();
}

bool Subscription::IsActive() const {
    auto entry = _entry.lock();
    return entry && !entry->Ended();
}

}  // namespace Engine
