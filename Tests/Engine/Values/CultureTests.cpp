/*
 * Checks how culture names are resolved, how the current culture is switched, and the separators,
 * patterns and names each culture supplies. Cultures are obtained by name through Get and compared
 * with ==, and the current one is state shared by the whole process.
 */
#include "Engine/Values/Culture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

TEST(Culture, KnownNamesAndFallback) {
    EXPECT_EQ(Culture::Get("en-US").Name(), "en-US");
    EXPECT_EQ(Culture::Get("ru-RU").Name(), "ru-RU");
    // The language part decides, whatever the letter case, the separator, the region or an
    // encoding suffix. It must match as a whole, so "rus" is not "ru" and, like "de-DE", falls
    // back to en-US.
    EXPECT_EQ(Culture::Get("ru"), Culture::Get("ru-RU"));
    EXPECT_EQ(Culture::Get("RU_ru"), Culture::Get("ru-RU"));
    EXPECT_EQ(Culture::Get("ru_RU.UTF-8"), Culture::Get("ru-RU"));
    EXPECT_EQ(Culture::Get("ru-UA"), Culture::Get("ru-RU"));
    EXPECT_EQ(Culture::Get("en"), Culture::Get("en-US"));
    EXPECT_EQ(Culture::Get("en-GB"), Culture::Get("en-US"));
    EXPECT_EQ(Culture::Get("de-DE"), Culture::Get("en-US"));
    EXPECT_EQ(Culture::Get(""), Culture::Get("en-US"));
    EXPECT_EQ(Culture::Get("rus"), Culture::Get("en-US"));
    EXPECT_EQ(Culture::Get("invariant"), Culture::Invariant());
    EXPECT_EQ(Culture::Invariant().Name(), "");
    EXPECT_FALSE(Culture::Invariant() == Culture::Get("en-US"));
}

TEST(Culture, CurrentDefaultsToEnglishAndCanBeSet) {
    // Holds only if nothing run earlier in the process left another culture set; for the same
    // reason the test ends by setting en-US again.
    EXPECT_EQ(Culture::Current(), Culture::Get("en-US"));
    Culture::SetCurrent(Culture::Get("ru-RU"));
    EXPECT_EQ(Culture::Current().Name(), "ru-RU");
    Culture::SetCurrent(Culture::Get("en-US"));
    EXPECT_EQ(Culture::Current().Name(), "en-US");
}

TEST(Culture, Data) {
    const Culture& inv = Culture::Invariant();
    const Culture& en = Culture::Get("en-US");
    const Culture& ru = Culture::Get("ru-RU");
    EXPECT_EQ(inv.DecimalSeparator(), ".");
    EXPECT_EQ(inv.GroupSeparator(), ",");
    EXPECT_EQ(en.DecimalSeparator(), ".");
    EXPECT_EQ(en.GroupSeparator(), ",");
    EXPECT_EQ(ru.DecimalSeparator(), ",");
    // A no-break space, which does not compare equal to an ordinary one.
    EXPECT_EQ(ru.GroupSeparator(), "\u00A0");
    EXPECT_EQ(inv.ShortDatePattern(), "MM/dd/yyyy");
    EXPECT_EQ(en.ShortDatePattern(), "M/d/yyyy");
    EXPECT_EQ(ru.ShortDatePattern(), "dd.MM.yyyy");
    EXPECT_EQ(inv.LongTimePattern(), "HH:mm:ss");
    EXPECT_EQ(en.LongTimePattern(), "h:mm:ss tt");
    EXPECT_EQ(ru.LongTimePattern(), "H:mm:ss");
    EXPECT_EQ(en.AMDesignator(), "AM");
    EXPECT_EQ(en.PMDesignator(), "PM");
    EXPECT_EQ(ru.AMDesignator(), "");
    // Days count from 0 for Sunday to 6, months from 1 to 12; indexes outside these throw.
    EXPECT_EQ(en.DayName(0), "Sunday");
    EXPECT_EQ(ru.DayName(1), "понедельник");
    EXPECT_EQ(en.MonthName(12), "December");
    EXPECT_EQ(ru.MonthName(3), "март");
    // Russian has a second form of the month name for use beside a day number, as in "5 марта".
    EXPECT_EQ(ru.MonthGenitiveName(3), "марта");
    EXPECT_EQ(en.AbbreviatedMonthName(5), "May");
    EXPECT_THROW(en.MonthName(0), std::out_of_range);
    EXPECT_THROW(en.MonthName(13), std::out_of_range);
    EXPECT_THROW(en.DayName(7), std::out_of_range);
}

}  // namespace
}  // namespace Engine
