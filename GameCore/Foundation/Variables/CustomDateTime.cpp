/*
 * Converts between the engine's date-time and six plain integers that can be edited one by one.
 * The fields may hold an impossible date; it is noticed only when ToDateTime builds the result.
 */
#include "GameCore/Foundation/Variables/CustomDateTime.h"

namespace GameCore {

void CustomDateTime::Describe(Engine::Type<CustomDateTime>& type) {
    type.Field("Year", &CustomDateTime::Year)
        .Field("Mounth", &CustomDateTime::Mounth)
        .Field("Day", &CustomDateTime::Day)
        .Field("Hour", &CustomDateTime::Hour)
        .Field("Minute", &CustomDateTime::Minute)
        .Field("Second", &CustomDateTime::Second);
}

CustomDateTime CustomDateTime::From(const Engine::DateTime& value) {
    // Filled by position, so this order must match the order in which the fields are declared.
    return {value.Year(), value.Month(), value.Day(), value.Hour(), value.Minute(), value.Second()};
}

Engine::DateTime CustomDateTime::ToDateTime() const {
    return Engine::DateTime(Year, Mounth, Day, Hour, Minute, Second);
}

std::string CustomDateTime::ToString() const {
    auto line = [](const char* name, int value) {
        return std::string(name) + ":" + std::to_string(value) + "\n";
    };
    // Numbers are not padded, and the last line ends in a newline too.
    return "GameCore.CustomDateTime\n" + line("Year", Year) + line("Mounth", Mounth) + line("Day", Day) +
           line("Hour", Hour) + line("Minute", Minute) + line("Second", Second);
}

}  // namespace GameCore
