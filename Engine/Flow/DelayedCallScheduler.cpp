/*
 * Looks an operation up by name once, when the call is scheduled, and keeps the result in a list
 * that Advance walks. Cancelling only sets a flag, and a call that does not repeat sets the same
 * flag on itself just before it is made. Entries leave the list in the sweep at the end of
 * Advance, so indices stay valid while calls run.
 */
#include "Engine/Flow/DelayedCallScheduler.h"

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Log/Log.h"
#include "Engine/Types/TypeInfo.h"

namespace Engine {
namespace {

// Overloads that take parameters are passed over; the first invocable one without any wins.
const OperationInfo* findOperation(const TypeInfo& type, std::string_view name) {
    for (const OperationInfo* operation : type.FindOperations(name)) {
        if (operation->invoke && operation->parameters.empty()) return operation;
    }
    return nullptr;
}

}  // namespace

void DelayedCallScheduler::Schedule(Component& host, std::string_view operation, float delay, float rate) {
    const TypeInfo* type = host.GetType();
    const OperationInfo* found = type ? findOperation(*type, operation) : nullptr;
    if (!found) {
        Log::Error("no operation '" + std::string(operation) + "' without arguments to call on " +
                   host.Path());
        return;
    }
    // A negative delay counts as zero. At time 10, a delay of 2 and a rate of 0.5 make the call
    // due at 12, then 12.5; if the next frame only comes at 13.2, it is made once and is next due
    // at 13.5.
    Detail::DueTime due{_time.time + std::max(0.0f, delay), rate};
    _calls.push_back({Ref<Object>(&host), type, found, due});
}

void DelayedCallScheduler::Cancel(const Component& host) {
    for (Call& call : _calls) {
        if (call.host.GetObject() == &host) call.cancelled = true;
    }
}

void DelayedCallScheduler::Cancel(const Component& host, std::string_view operation) {
    for (Call& call : _calls) {
        if (call.host.GetObject() == &host && call.operation->name == operation) call.cancelled = true;
    }
}

bool DelayedCallScheduler::Pending(const Component& host, std::string_view operation) const {
    for (const Call& call : _calls) {
        if (Live(call) && call.host.GetObject() == &host && call.operation->name == operation) return true;
    }
    return false;
}

void DelayedCallScheduler::Advance() {
    // Calls scheduled from inside a call lie beyond this count and wait for the next Advance.
    const size_t count = _calls.size();
    for (size_t i = 0; i < count; ++i) {
        // A call may schedule more, which moves the list: nothing here holds on to an element.
        if (!Live(_calls[i]) || !_calls[i].due.Reached(_time)) continue;
        // The entry is settled before the call is made, so an exception cannot make it due again
        // at once, and an operation may schedule itself anew.
        if (_calls[i].due.period > 0) {
            _calls[i].due.Next(_time);
        } else {
            _calls[i].cancelled = true;
        }
        Object* host = _calls[i].host.GetObject();
        const TypeInfo& type = *_calls[i].type;
        const OperationInfo& operation = *_calls[i].operation;
        try {
            operation.invoke(type.fromObject(host), nullptr);
        } catch (const std::exception& e) {
            Lifecycle::Report("delayed call " + operation.name, host, e);
        }
    }
    // Entries whose host is gone are dropped here too, along with the cancelled ones.
    std::erase_if(_calls, [this](const Call& call) { return !Live(call); });
}

}  // namespace Engine
