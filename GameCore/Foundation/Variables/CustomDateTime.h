#pragma once
#include <string>

#include "Engine/Types/Type.h"
#include "Engine/Values/DateTime.h"

namespace GameCore {

/// The editable mirror of a date-time, in whole seconds.
struct CustomDateTime {
    static void Describe(Engine::Type<CustomDateTime>& type);

    /// Drops the milliseconds.
    static CustomDateTime From(const Engine::DateTime& value);
    /// Throws std::out_of_range for a date or time that does not exist (31 April, month 13...).
    Engine::DateTime ToDateTime() const;
    /// The type's name, then "Year:2024", "Mounth:3"... one a line.
    std::string ToString() const;

    int Year = 1;
    int Mounth = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

}  // namespace GameCore
