/*
 * Holds the separators, date patterns and names of three cultures as compile-time data and picks
 * among them by language name. Each Culture object only refers to its row of data, and the
 * functions hand out references to these fixed objects. The one thing that changes is an atomic
 * pointer to the current culture, which SetCurrent stores and Current loads.
 */
#include "Engine/Values/Culture.h"

#include <array>
#include <atomic>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {

// The culture table: everything the engine knows of each language. Date patterns use the custom
// specifiers of DateTime.h. "\u00A0" is the no-break space that Russian groups digits with.
using Names7 = std::array<std::string_view, 7>;
using Names12 = std::array<std::string_view, 12>;

// Sunday comes first because DayName takes 0 as Sunday; the order is part of the contract with
// DateTime's day numbers.
constexpr Names7 kEnglishDays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr Names7 kEnglishShortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Months stand at index month - 1, so January is element 0.
constexpr Names12 kEnglishMonths{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
constexpr Names12 kEnglishShortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// clang-format off
constexpr Culture::Data kInvariantData{
    .name = "",
    .decimalSeparator = ".", .groupSeparator = ",", .negativeSign = "-", .percentSuffix = " %",
    .nanSymbol = "NaN", .positiveInfinity = "Infinity", .negativeInfinity = "-Infinity",
    .numberDecimalDigits = 2, .percentDecimalDigits = 2,
    .dateSeparator = "/", .timeSeparator = ":",
    .shortDate = "MM/dd/yyyy", .longDate = "dddd, dd MMMM yyyy",
    .shortTime = "HH:mm", .longTime = "HH:mm:ss",
    .monthDay = "MMMM dd", .yearMonth = "yyyy MMMM",
    .am = "AM", .pm = "PM", .era = "A.D.",
    .dayNames = kEnglishDays, .abbreviatedDayNames = kEnglishShortDays,
    .monthNames = kEnglishMonths, .abbreviatedMonthNames = kEnglishShortMonths,
    .monthGenitiveNames = kEnglishMonths, .abbreviatedMonthGenitiveNames = kEnglishShortMonths,
};

// Unlike the invariant row, the short date and the hours here are not padded ("M/d/yyyy", "h:mm
// tt"), and times need the AM or PM designator because "h" counts to 12.
constexpr Culture::Data kEnglishData{
    .name = "en-US",
    .decimalSeparator = ".", .groupSeparator = ",", .negativeSign = "-", .percentSuffix = "%",
    .nanSymbol = "NaN", .positiveInfinity = "Infinity", .negativeInfinity = "-Infinity",
    .numberDecimalDigits = 2, .percentDecimalDigits = 2,
    .dateSeparator = "/", .timeSeparator = ":",
    .shortDate = "M/d/yyyy", .longDate = "dddd, MMMM d, yyyy",
    .shortTime = "h:mm tt", .longTime = "h:mm:ss tt",
    .monthDay = "MMMM d", .yearMonth = "MMMM yyyy",
    .am = "AM", .pm = "PM", .era = "A.D.",
    .dayNames = kEnglishDays, .abbreviatedDayNames = kEnglishShortDays,
    .monthNames = kEnglishMonths, .abbreviatedMonthNames = kEnglishShortMonths,
    .monthGenitiveNames = kEnglishMonths, .abbreviatedMonthGenitiveNames = kEnglishShortMonths,
};

// The decimal separator is a comma, so groups need another mark. The quotes round 'г.' matter to
// parsing as well: DateTime's lenient parser lets quoted text be missing at the end. Month names
// come in two cases, "январь" alone and "января" after a day number; among the short forms only
// May differs ("май", "мая").
constexpr Culture::Data kRussianData{
    .name = "ru-RU",
    .decimalSeparator = ",", .groupSeparator = "\u00A0", .negativeSign = "-", .percentSuffix = "\u00A0%",
    .nanSymbol = "NaN", .positiveInfinity = "∞", .negativeInfinity = "-∞",
    .numberDecimalDigits = 2, .percentDecimalDigits = 2,
    .dateSeparator = ".", .timeSeparator = ":",
    .shortDate = "dd.MM.yyyy", .longDate = "d MMMM yyyy 'г.'",
    .shortTime = "H:mm", .longTime = "H:mm:ss",
    .monthDay = "d MMMM", .yearMonth = "MMMM yyyy 'г.'",
    .am = "", .pm = "", .era = "н. э.",
    .dayNames = {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
    .abbreviatedDayNames = {"вс", "пн", "вт", "ср", "чт", "пт", "сб"},
    .monthNames = {"январь", "февраль", "март", "апрель", "май", "июнь",
                   "июль", "август", "сентябрь", "октябрь", "ноябрь", "декабрь"},
    .abbreviatedMonthNames = {"янв", "фев", "мар", "апр", "май", "июн",
                              "июл", "авг", "сен", "окт", "ноя", "дек"},
    .monthGenitiveNames = {"января", "февраля", "марта", "апреля", "мая", "июня",
                           "июля", "августа", "сентября", "октября", "ноября", "декабря"},
    .abbreviatedMonthGenitiveNames = {"янв", "фев", "мар", "апр", "мая", "июн",
                                      "июл", "авг", "сен", "окт", "ноя", "дек"},
};
// clang-format on

}  // namespace

// Culture names this struct as a friend, which is what lets the three objects below use its
// private constructor.
struct CultureTable {
    static const Culture invariant, english, russian;
};
// A Culture keeps a reference to its row, not a copy, so the rows must have static storage.
// Because constinit demands constant initialisation, these objects are ready before any dynamic
// initialiser runs.
constinit const Culture CultureTable::invariant(kInvariantData);
constinit const Culture CultureTable::english(kEnglishData);
constinit const Culture CultureTable::russian(kRussianData);

namespace {

constexpr const Culture& kInvariant = CultureTable::invariant;
constexpr const Culture& kEnglish = CultureTable::english;
constexpr const Culture& kRussian = CultureTable::russian;

// Constant-initialised, so Current() is safe from any static initialiser.
constinit std::atomic<const Culture*> gCurrent{&kEnglish};

// Folds ASCII letters only and does not ask the process locale.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// The language part of a name ("ru" of "ru-RU" or "ru_RU.UTF-8"), lower-cased, or the whole.
bool LanguageIs(std::string_view name, std::string_view language) {
    // This check also keeps name[language.size()] in bounds below, since equal sizes are dealt
    // with first.
    if (name.size() < language.size()) return false;
    for (size_t i = 0; i < language.size(); ++i) {
        if (Lower(name[i]) != language[i]) return false;
    }
    // The language must end where the name ends or at a separator: "ru-UA" and "ru_RU.UTF-8" match
    // "ru", but "rus" does not.
    return name.size() == language.size() || name[language.size()] == '-' || name[language.size()] == '_' ||
           name[language.size()] == '.';
}

}  // namespace

const Culture& Culture::Invariant() {
    return kInvariant;
}

const Culture& Culture::Get(std::string_view name) {
    // LanguageIs folds only the name, so the languages given here must be lower case.
    if (LanguageIs(name, "ru")) return kRussian;
    if (LanguageIs(name, "invariant")) return kInvariant;
    return kEnglish;
}

const Culture& Culture::Current() {
    // The acquire pairs with the release in SetCurrent, so a thread that sees a new pointer also
    // sees what was written before it was stored.
    return *gCurrent.load(std::memory_order_acquire);
}

void Culture::SetCurrent(const Culture& culture) {
    // Only the address is kept, so the culture must outlive all later use.
    gCurrent.store(&culture, std::memory_order_release);
}

int Culture::Index(int i, int size) {
    if (i < 0 || i >= size) {
        // The message shows the index counted from 0, as the caller passed it on: MonthName(13)
        // reports 12 as outside 0..11.
        throw std::out_of_range("Culture: name index " + std::to_string(i) + " is outside 0.." +
                                std::to_string(size - 1));
    }
    return i;
}

}  // namespace Engine
