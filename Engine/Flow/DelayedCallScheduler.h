#pragma once
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Flow/DueTime.h"

namespace Engine {

class Component;
struct OperationInfo;
class TypeInfo;

/// Calls of a component's described operations by name, after a delay in scaled time and perhaps
/// again and again. They go on while the entity is inactive and end when the component is destroyed.
class DelayedCallScheduler {
public:
    explicit DelayedCallScheduler(const TimeState& time) : _time(time) {}

    /// `rate` zero calls once. An operation that is not described, or needs arguments, is logged and
    /// nothing is scheduled.
    void Schedule(Component& host, std::string_view operation, float delay, float rate);
    void Cancel(const Component& host);
    void Cancel(const Component& host, std::string_view operation);
    bool Pending(const Component& host, std::string_view operation) const;

    /// Makes the calls that are due, in the order they were asked for.
    void Advance();

private:
    struct Call {
        Ref<Object> host;
        const TypeInfo* type;
        const OperationInfo* operation;
        Detail::DueTime due;
        bool cancelled = false;
    };
    bool Live(const Call& call) const { return !call.cancelled && call.host; }

    const TimeState& _time;
    std::vector<Call> _calls;
};

}  // namespace Engine
