/*
 * Pins down how each variable type converts, rounds, stores and reloads its values, since the
 * types differ in these details. Tests put text or numbers into the stored settings, let a
 * variable load them by enabling or reading it, and then compare the value with what is stored
 * afterwards. Starting with true carries settings over a restart. Missing keys and damaged text
 * are covered with the valid forms, because each type answers them in its own way. The date tests
 * also fix the culture, clock and time zone that would otherwise change their results.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Values/Culture.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "GameCore/Foundation/Variables/ColorVariable.h"
#include "GameCore/Foundation/Variables/DateTimeVariable.h"
#include "GameCore/Foundation/Variables/FloatVariable.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/JsonText.h"
#include "GameCore/Foundation/Variables/TimeSpanVariable.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "GameCore/Foundation/Variables/Vector3Variable.h"
#include "Tests/GameCore/Foundation/Variables/VariableTest.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Engine::Color;
using Engine::DateTime;
using Engine::TimeSpan;
using GameCore::BoolVariable;
using GameCore::FloatVariable;
using GameCore::IntVariable;

class StoredTypeTest : public VariableTest {};

/// Sets the game's culture for one scope.
struct CurrentCulture {
    explicit CurrentCulture(const char* name) { Engine::Culture::SetCurrent(Engine::Culture::Get(name)); }
    // Sets en-US whatever was current before, so an inner scope would not bring back the culture
    // of an outer one.
    ~CurrentCulture() { Engine::Culture::SetCurrent(Engine::Culture::Get("en-US")); }
};

TEST_F(StoredTypeTest, NumbersAndBools) {
    Write("Data/N.yaml", R"(
assets:
  Flag:
    BoolVariable: {isSavable: true, defaultValue: true}
  Count:
    IntVariable: {}
  Share:
    FloatVariable: {isSavable: true, defaultValue: 0.5}
)");
    Start();
    // The authored default is true, so reading false shows that the stored 2 was used and not
    // taken as true.
    Stored().SetInt("Flag", 2);
    EXPECT_FALSE(Load<BoolVariable>("Data/N/Flag").Value()) << "only a stored 1 is true";

    auto& count = Load<IntVariable>("Data/N/Count");
    // Floats lose their fraction towards zero, so -2.7 gives -2. A number too large for int stops
    // at the maximum, and NaN becomes 0.
    const std::vector<std::pair<float, int>> truncations = {
        {-2.7f, -2}, {2.7f, 2}, {1e20f, std::numeric_limits<int>::max()}, {std::nanf(""), 0}};
    for (auto [given, expected] : truncations) {
        count.SetValue(given);
        EXPECT_EQ(count.Value(), expected) << given;
    }
    count.SetValue(std::numeric_limits<int>::max());
    count.Increment();
    EXPECT_EQ(count.Value(), std::numeric_limits<int>::min()) << "sums wrap rather than overflow";
    EXPECT_EQ(count.ToString(), "Count (GameCore.IntVariable) -2147483648");

    auto& share = Load<FloatVariable>("Data/N/Share");
    // Share is 0.5, and half of 3 is 1.5. The integer overload cuts that to 1, while the float
    // overload keeps it.
    EXPECT_EQ(share.AsPercent(3), 1);
    EXPECT_EQ(share.AsPercent(3.0f), 1.5f);
    share.SetValue(1.5f);
    int calls = 0;
    share.OnValueChanged.Add([&](float) { ++calls; });
    // Writes a marker over the 1.5 that SetValue saved. If clamping saved, the 7 would be gone.
    Stored().SetFloat("Share", 7);
    share.Clamp01();
    EXPECT_EQ(share.Value(), 1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Stored().GetFloat("Share"), 7.0f) << "clamping does not save";
    share.SaveValue();
    EXPECT_EQ(Stored().GetFloat("Share"), 1.0f);
}

// The integer stores what it holds; the others read first, and reading loads.
TEST_F(StoredTypeTest, ASaveBeforeTheFirstLoadStoresWhatAReadWouldGive) {
    Write("Data/S.yaml", R"(
assets:
  Count:
    IntVariable: {isSavable: true, _value: 4}
  Share:
    FloatVariable: {isSavable: true, _value: 4}
)");
    Start();
    Stored().SetInt("Count", 9);
    Stored().SetFloat("Share", 9);
    // Both variables hold 4 with 9 stored. The integer saves its 4 over the 9, but the float's
    // save reads the value first, which loads the 9 and stores it again.
    Unenabled<IntVariable>("Data/S/Count").SaveValue();
    Unenabled<FloatVariable>("Data/S/Share").SaveValue();
    EXPECT_EQ(Stored().GetInt("Count"), 4);
    EXPECT_EQ(Stored().GetFloat("Share"), 9.0f);
}

TEST_F(StoredTypeTest, ATimeSpanKeepsItsWholeDaysAndItsStoredForm) {
    Write("Data/T.yaml", R"(
assets:
  Wait:
    TimeSpanVariable: {isSavable: true, CustomDefault: {hours: 2}, ResetByDefault: true}
)");
    Start(true);
    auto& wait = Load<GameCore::TimeSpanVariable>("Data/T/Wait");
    // The added TimeSpan(1) is one tick, a ten-millionth of a second. It appears in the stored
    // text but not in a read.
    wait.SetValue(TimeSpan(25, 0, 0) + TimeSpan(1));
    wait.SaveValue();
    EXPECT_EQ(Stored().GetString("Wait"), "1.01:00:00.0000001")
        << "a save before a read stores the held value";
    EXPECT_EQ(wait.Value(), TimeSpan(25, 0, 0)) << "reads are in whole seconds, days kept";

    std::vector<int> seen;
    wait.OnValueChanged.Add([&](TimeSpan v) { seen.push_back(static_cast<int>(v.TotalSeconds())); });
    wait.ResetToZero();
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_FALSE(wait.IsZero());
    // One amount equals the held second and the other exceeds it. Both end at zero, so the result
    // does not become negative.
    for (TimeSpan amount : {TimeSpan(0, 0, 1), TimeSpan(0, 0, 5)}) {
        wait.SetValue(TimeSpan(0, 0, 1));
        wait.SubtractToZero(amount);
        EXPECT_TRUE(wait.IsZero()) << amount.ToString();
    }
    // The loop left zero behind, so the sum is 30 hours and 61 minutes, or 31:01. The stored text
    // writes that as one day and 07:01:00. AddHours returns a pointer, which allows the chaining.
    wait.AddHours(30)->AddMinutes(61);
    wait.SaveValue();
    EXPECT_EQ(Stored().GetString("Wait"), "1.07:01:00");
    Stop();

    Start(true);
    auto& again = Load<GameCore::TimeSpanVariable>("Data/T/Wait");
    EXPECT_EQ(again.Value(), TimeSpan(31, 1, 0));
    again.ResetDefault();
    // The custom default of two hours is written without a day part, and the reset saves it.
    EXPECT_EQ(Stored().GetString("Wait"), "02:00:00");
    Stored().SetString("Wait", "soon");
    // The variable is already loaded, so a read would not look at the settings again. LoadValue
    // forces it.
    again.LoadValue();
    EXPECT_TRUE(again.IsZero()) << "a text that does not parse reads as zero";
}

TEST_F(StoredTypeTest, ADateTimeIsStoredInOneFormWhateverTheLanguage) {
    Write("Data/D.yaml", R"(
assets:
  Last:
    DateTimeVariable: {isSavable: true, customValue: {Year: 2020, Mounth: 2, Day: 29}}
)");
    Start(true);
    // Held in an optional so that the culture can be ended halfway: the text is written under
    // ru-RU and read back under en-US.
    std::optional<CurrentCulture> russian(std::in_place, "ru-RU");
    auto& last = Load<GameCore::DateTimeVariable>("Data/D/Last");
    EXPECT_TRUE(last.isNew());
    EXPECT_EQ(last.Value(), DateTime::MinValue)
        << "with nothing stored the zero date-time loads over the mirror";
    // Day 5 and month 3 are both valid as either part, so the expected text shows that the month
    // is written first.
    last.SetValue(DateTime(2024, 3, 5, 14, 7, 9, 250));
    EXPECT_EQ(last.Value(), DateTime(2024, 3, 5, 14, 7, 9)) << "milliseconds are dropped";
    last.SaveValue();
    EXPECT_EQ(Stored().GetString("Last"), "03/05/2024 14:07:09");
    Stop();

    // Puts en-US back before the second start, so the reload runs under a different culture from
    // the save.
    russian.reset();
    Start(true);
    EXPECT_EQ(Load<GameCore::DateTimeVariable>("Data/D/Last").Value(), DateTime(2024, 3, 5, 14, 7, 9))
        << "the stored date, not the authored one";
    // A day-first date with dots is not the stored form. It fails to parse and leaves the variable
    // as if it had not been set.
    Stored().SetString("Last", "5.3.2024");
    Load<GameCore::DateTimeVariable>("Data/D/Last").LoadValue();
    EXPECT_TRUE(Load<GameCore::DateTimeVariable>("Data/D/Last").isNew());
}

TEST_F(StoredTypeTest, DateTimeWritesNeitherRaiseTheWiredEventNorSave) {
    Write("Data/D.yaml", "assets:\n  Now:\n    DateTimeVariable: {isSavable: true}\n");
    // The test builds its own runtime with a fixed clock, so the fixture's engine is stopped
    // first.
    Stop();
    Engine::Runtime::Options options;
    options.resources = Resources();
    options.wallClock = [] {
        // 1709647629 seconds after the epoch is 14:07:09 UTC on 5 March 2024.
        return std::chrono::system_clock::time_point(std::chrono::seconds(1709647629));
    };
    EnvironmentVariable zone("TZ", "UTC");
    // The C library has to read TZ again, and this must come before the clock is converted to
    // local time. In another zone the expected hour would differ.
    tzset();
    Engine::Runtime runtime(options);
    auto& now = runtime.Assets().Load<GameCore::DateTimeVariable>("Data/D/Now");
    int calls = 0, wired = 0;
    now.OnValueChanged.Add([&](DateTime) { ++calls; });
    now._onValueChanged().AddListener(nullptr, [&](DateTime) { ++wired; });
    now.SetValueAsNow();
    EXPECT_EQ(now.Value(), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(wired, 0);
    // The variable is savable, but setting a date does not save it. The previous test has to call
    // SaveValue for that.
    EXPECT_FALSE(runtime.GetSettings().HasKey("Now"));
}

TEST_F(StoredTypeTest, AColourIsNeverLeftTransparentBlackByEnabling) {
    Write("Data/C.yaml", R"(
assets:
  Tint:
    ColorVariable: {_value: [0, 0, 0, 0]}
  Faint:
    ColorVariable: {_value: [0, 0, 0, 0.0000001]}
  Saved:
    ColorVariable: {isSavable: true, _value: [1, 0, 0]}
  Cleared:
    ColorVariable: {isSavable: true}
)");
    Start();
    Stored().SetString("Cleared", GameCore::JsonText(Color::Clear));
    for (const char* path : {"Data/C/Tint", "Data/C/Faint"}) {
        auto& tint = Load<GameCore::ColorVariable>(path);
        // An alpha of 0.0000001 is close enough to zero to count as clear, so Faint is replaced
        // just like Tint.
        EXPECT_EQ(tint.Value(), Color::White) << path << ": colours compare approximately";
        EXPECT_EQ(tint.DefaultValue(), Color::White) << path;
    }
    EXPECT_FALSE(Stored().HasKey("Tint"));
    EXPECT_EQ(Load<GameCore::ColorVariable>("Data/C/Saved").Value(), Color::White) << "no key loads white";
    EXPECT_EQ(Load<GameCore::ColorVariable>("Data/C/Cleared").Value(), Color::White);
    // Loading clear turns the value white and also corrects the stored text, so the next load
    // finds white.
    EXPECT_EQ(Stored().GetString("Cleared"), GameCore::ColorVariable::DefaultValueStr());
}

TEST_F(StoredTypeTest, AVectorLoadNotifiesAndStoresAgain) {
    Write("Data/V.yaml", R"(
assets:
  Home:
    Vector3Variable: {isSavable: true}
  Broken:
    Vector3Variable: {isSavable: true}
)");
    Start();
    Stored().SetString("Home", R"({"x":1,"y":2,"z":3})");
    Stored().SetString("Broken", R"({"x":1})");
    // Fetched without enabling, so that both listeners are attached before the load they have to
    // observe.
    auto& home = Unenabled<GameCore::Vector3Variable>("Data/V/Home");
    std::vector<std::string> seen;
    home.OnValueChanged.Add([&](Engine::Vector3 v) { seen.push_back("callback " + std::to_string(v.z)); });
    home._onValueChanged().AddListener(nullptr, [&](Engine::Vector3) { seen.push_back("wired"); });
    {
        // Broken holds only x, and its load logs this error. Enabling therefore has to happen
        // inside the scope that expects it.
        ExpectLogError error("does not hold the expected members");
        Engine().Assets().EnableNew();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"callback 3.000000", "wired"}));
    EXPECT_EQ(home.Value(), Engine::Vector3(1, 2, 3));
    // The load acts like a write: after notifying, it stores the vector again in the variable's
    // own text form.
    EXPECT_EQ(Stored().GetString("Home"), GameCore::JsonText(Engine::Vector3(1, 2, 3)));
    EXPECT_EQ(Unenabled<GameCore::Vector3Variable>("Data/V/Broken").Value(), Engine::Vector3(0))
        << "a damaged text is reported once and leaves the value";
}

TEST_F(StoredTypeTest, ATransformVariableWithNothingBoundStoresAndLoadsNothing) {
    Write("Data/P.yaml", "assets:\n  Player:\n    TransformVariable: {isSavable: true}\n");
    Start();
    auto& player = Load<GameCore::TransformVariable>("Data/P/Player");
    // Loading needs a transform to put the pose into. Without one the variable stays unloaded even
    // after being enabled.
    EXPECT_FALSE(player.Loaded);
    EXPECT_EQ(player.Parent(), nullptr);
    EXPECT_EQ(static_cast<Engine::Transform*>(player), nullptr);
    // Parent and the conversion give null for an empty variable, but reading a position needs a
    // live transform and throws.
    EXPECT_THROW(player.Position(), Engine::DeadReference);
    player.SaveValue();
    // Neither an explicit save nor disabling may write pose keys while nothing is bound.
    Engine().Assets().DisableAll();
    EXPECT_TRUE(Stored().Keys().empty());
    EXPECT_FALSE(player.Loaded) << "the load is tried again at the next read";
}

}  // namespace
}  // namespace Tests
