#pragma once
#include "Engine/Types/Type.h"
#include "Engine/Values/TimeSpan.h"

namespace GameCore {

/// The editable mirror of a time span, in whole seconds: `hours` holds every whole hour, days
/// included, and the fraction of a second is dropped.
struct CustomTimeSpan {
    static void Describe(Engine::Type<CustomTimeSpan>& type);

    static CustomTimeSpan From(const Engine::TimeSpan& value);
    /// Values beyond 59 minutes or seconds carry over; throws std::overflow_error past the span's range.
    Engine::TimeSpan ToTimeSpan() const;

    int seconds = 0;
    int minutes = 0;
    int hours = 0;
};

}  // namespace GameCore
