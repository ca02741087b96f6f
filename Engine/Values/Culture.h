#pragma once

// How numbers and dates are written for a language: separators, patterns, names.
//
// The engine knows three cultures, all kept in one table in Culture.cpp: the invariant culture
// (for stored text: saves, logs, data files), "en-US" and "ru-RU". A Culture is never copied or
// made by the game; it is referred to (const Culture&), and every reference stays valid for the
// whole process. Nothing here reads the process locale.

#include <array>
#include <string_view>

namespace Engine {

class Culture {
public:
    /// The culture-independent forms: "." decimals, "," groups, "MM/dd/yyyy HH:mm:ss" dates.
    static const Culture& Invariant();
    /// "en-US" or "ru-RU", matched case-insensitively on the language ("ru", "ru_RU", "RU-ru" and
    /// "ru-UA" all give ru-RU; "invariant" gives Invariant()); anything else gives en-US.
    static const Culture& Get(std::string_view name);

    /// The culture of the game's text. en-US until the engine sets it from the system language.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

    /// "en-US", "ru-RU", or "" for the invariant culture.
    std::string_view Name() const { return _data.name; }

    // Numbers. Strings are UTF-8: ru-RU groups with a no-break space (U+00A0).
    std::string_view DecimalSeparator() const { return _data.decimalSeparator; }
    std::string_view GroupSeparator() const { return _data.groupSeparator; }
    std::string_view NegativeSign() const { return _data.negativeSign; }
    /// What follows the number in a percentage: "%" (en-US), " %" (invariant), "\u00A0%" (ru-RU).
    std::string_view PercentSuffix() const { return _data.percentSuffix; }
    std::string_view NaNSymbol() const { return _data.nanSymbol; }
    std::string_view PositiveInfinitySymbol() const { return _data.positiveInfinity; }
    std::string_view NegativeInfinitySymbol() const { return _data.negativeInfinity; }
    /// Digits after the point for "N" and "F" without a precision, and for "P".
    int NumberDecimalDigits() const { return _data.numberDecimalDigits; }
    int PercentDecimalDigits() const { return _data.percentDecimalDigits; }

    // Dates, as custom patterns of DateTime.h.
    std::string_view DateSeparator() const { return _data.dateSeparator; }
    std::string_view TimeSeparator() const { return _data.timeSeparator; }
    std::string_view ShortDatePattern() const { return _data.shortDate; }
    std::string_view LongDatePattern() const { return _data.longDate; }
    std::string_view ShortTimePattern() const { return _data.shortTime; }
    std::string_view LongTimePattern() const { return _data.longTime; }
    std::string_view MonthDayPattern() const { return _data.monthDay; }
    std::string_view YearMonthPattern() const { return _data.yearMonth; }
    /// "AM" and "PM"; empty in ru-RU, which counts hours to 23.
    std::string_view AMDesignator() const { return _data.am; }
    std::string_view PMDesignator() const { return _data.pm; }
    /// The era, for the "g" specifier: "A.D." or "н. э.".
    std::string_view EraName() const { return _data.era; }

    /// Day names, 0 = Sunday to 6 = Saturday.
    std::string_view DayName(int dayOfWeek) const { return _data.dayNames[Index(dayOfWeek, 7)]; }
    std::string_view AbbreviatedDayName(int dayOfWeek) const {
        return _data.abbreviatedDayNames[Index(dayOfWeek, 7)];
    }
    /// Month names, 1 = January to 12. The genitive forms are those a day number goes with
    /// ("1 января"); in English they are the same as the others.
    std::string_view MonthName(int month) const { return _data.monthNames[Index(month - 1, 12)]; }
    std::string_view AbbreviatedMonthName(int month) const {
        return _data.abbreviatedMonthNames[Index(month - 1, 12)];
    }
    std::string_view MonthGenitiveName(int month) const {
        return _data.monthGenitiveNames[Index(month - 1, 12)];
    }
    std::string_view AbbreviatedMonthGenitiveName(int month) const {
        return _data.abbreviatedMonthGenitiveNames[Index(month - 1, 12)];
    }

    friend bool operator==(const Culture& a, const Culture& b) { return &a._data == &b._data; }

    /// One row of the culture table.
    struct Data {
        std::string_view name;
        std::string_view decimalSeparator, groupSeparator, negativeSign, percentSuffix;
        std::string_view nanSymbol, positiveInfinity, negativeInfinity;
        int numberDecimalDigits, percentDecimalDigits;
        std::string_view dateSeparator, timeSeparator;
        std::string_view shortDate, longDate, shortTime, longTime, monthDay, yearMonth;
        std::string_view am, pm, era;
        std::array<std::string_view, 7> dayNames, abbreviatedDayNames;
        std::array<std::string_view, 12> monthNames, abbreviatedMonthNames;
        std::array<std::string_view, 12> monthGenitiveNames, abbreviatedMonthGenitiveNames;
    };

private:
    friend struct CultureTable;
    explicit constexpr Culture(const Data& data) : _data(data) {}

    /// Checked indexing: an index out of range throws std::out_of_range.
    static int Index(int i, int size);

    const Data& _data;
};

}  // namespace Engine
