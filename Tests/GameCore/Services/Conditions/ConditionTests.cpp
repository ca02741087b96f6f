/*
 * Evaluates condition assets directly, without a scene: each test writes the conditions and the
 * variables they read as YAML, starts the engine and asks Value() by asset name. Loading and
 * reading are separate steps, and the tests tell them apart: an unset reference is a fault only
 * when read, but an unknown enum name already fails the load. The date tests use a second fixture,
 * whose runtime has a fixed clock.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "Engine/App/Platform.h"
#include "GameCore/Services/Conditions/ACondition.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class ConditionTest : public EngineTest {
protected:
    bool ValueOf(const std::string& path) {
        return Engine().Assets().Load<GameCore::ACondition>("Data/Conditions/" + path).Value();
    }
};

TEST_F(ConditionTest, AndReadsInOrderAndStopsAtTheFirstFalseEntry) {
    // An entry without a condition throws when read, so it shows how far the list was read.
    Write("Data/Conditions.yaml", R"(
assets:
  Yes:
    BoolVariable: {_value: true}
  No:
    BoolVariable: {_value: false}
  A:
    BoolVariabaleCondition: {variable: $Data/Conditions/Yes}
  B:
    BoolVariabaleCondition: {variable: $Data/Conditions/No}
  Empty:
    AndCondition: {}
  StopsAtInverseA:
    AndCondition:
      _conditions:
        - {_condition: $Data/Conditions/A, _inverse: true}
        - {_inverse: true}
  InverseBThenA:
    AndCondition:
      _conditions:
        - {_condition: $Data/Conditions/B, _inverse: true}
        - {_condition: $Data/Conditions/A}
  ReadsOnPastA:
    AndCondition:
      _conditions:
        - {_condition: $Data/Conditions/A}
        - {}
)");
    Start();
    EXPECT_TRUE(ValueOf("Empty"));
    // A is true and inverted, so the first entry is false and the second, which has no condition
    // and would throw, is not reached.
    EXPECT_FALSE(ValueOf("StopsAtInverseA"));
    // B is false and inverted to true, and A is true as it stands, so both entries hold.
    EXPECT_TRUE(ValueOf("InverseBThenA"));
    // A holds, so the reading goes on to the entry without a condition.
    EXPECT_THROW(ValueOf("ReadsOnPastA"), Engine::DeadReference);
}

TEST_F(ConditionTest, ComparesReferencesAndVariables) {
    Write("Data/Conditions.yaml", R"(
assets:
  Three:
    IntVariable: {_value: 3}
  Half:
    FloatVariable: {_value: 0.5}
  Second:
    TimeSpanVariable: {CustomValue: {seconds: 1}}
  NoTime:
    TimeSpanVariable: {}
  LessTwoThree:
    IntLessCondition: {first: 2, second: 3}
  LessThreeThree:
    IntLessCondition: {first: $Data/Conditions/Three, second: 3}
  MoreThreeTwo:
    IntMoreCondition: {first: $Data/Conditions/Three, second: 2}
  MoreThreeThree:
    IntMoreCondition: {first: 3, second: 3}
  EqualThreeThree:
    IntEqualseCondition: {first: 3, second: $Data/Conditions/Three}
  EqualTwoThree:
    IntEqualseCondition: {first: 2, second: 3}
  MoreHalfQuarter:
    FloatMoreCondition: {first: $Data/Conditions/Half, second: 0.25}
  MoreHalfHalf:
    FloatMoreCondition: {first: 0.5, second: {UseConstant: false, Variable: $Data/Conditions/Half}}
  ZeroOfOneSecond:
    TimeSpanIsZeroCondition: {variable: $Data/Conditions/Second}
  ZeroOfNoTime:
    TimeSpanIsZeroCondition: {variable: $Data/Conditions/NoTime}
)");
    Start();
    // Less and More are strict: 3 against 3 and 0.5 against 0.5 are false for both kinds. A side
    // may be a plain constant, a $ link to a variable, or the long form with UseConstant and
    // Variable. A TimeSpanVariable with nothing set counts as zero.
    const std::pair<const char*, bool> cases[] = {
        {"LessTwoThree", true},    {"LessThreeThree", false}, {"MoreThreeTwo", true},
        {"MoreThreeThree", false}, {"EqualThreeThree", true}, {"EqualTwoThree", false},
        {"MoreHalfQuarter", true}, {"MoreHalfHalf", false},   {"ZeroOfOneSecond", false},
        {"ZeroOfNoTime", true},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(ValueOf(name), expected) << name;
}

TEST_F(ConditionTest, AnUnsetVariableIsAFaultWhenRead) {
    Write("Data/Conditions.yaml", R"(
assets:
  Bool:
    BoolVariabaleCondition: {}
  Date:
    DateTimeLessNowInTimeSpanIntervalCondition: {}
)");
    Start();
    EXPECT_THROW(ValueOf("Bool"), Engine::DeadReference);
    EXPECT_THROW(ValueOf("Date"), Engine::DeadReference);
}

TEST_F(ConditionTest, PlatformAndReachabilityAreNamedInData) {
    Write("Data/Conditions.yaml", R"(
assets:
  Linux:
    PlatformCondition: {_platform: LinuxPlayer}
  Phone:
    PlatformCondition: {_platform: IPhonePlayer}
  Offline:
    InternetReachabilityCondition: {}
  Local:
    InternetReachabilityCondition: {_networkRechability: ReachableViaLocalAreaNetwork}
  Carrier:
    InternetReachabilityCondition: {_networkRechability: ReachableViaCarrierDataNetwork}
)");
    Start();
    EXPECT_TRUE(ValueOf("Linux"));
    EXPECT_FALSE(ValueOf("Phone"));

    // The pinned reachability belongs to the process and not to the fixture, so the destructor
    // resets it however the test ends; otherwise it would carry over into later tests.
    struct Pinned {
        ~Pinned() { Engine::SetInternetReachabilityForTests(std::nullopt); }
    } pinned;
    Engine::SetInternetReachabilityForTests(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(ValueOf("Offline"));
    EXPECT_TRUE(ValueOf("Local"));
    EXPECT_FALSE(ValueOf("Carrier"));
    // The conditions are already loaded here, so the changed answers show that reachability is
    // read at each Value().
    Engine::SetInternetReachabilityForTests(Engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(ValueOf("Offline"));
    EXPECT_FALSE(ValueOf("Local"));
}

TEST_F(ConditionTest, AnUnknownPlatformNameIsADataFault) {
    Write("Data/Conditions.yaml", "PlatformCondition: {_platform: Toaster}\n");
    Start();
    // Caught by hand because the message is checked too: it has to name the file, the line and the
    // bad value.
    try {
        Engine().Assets().Load("Data/Conditions");
        FAIL() << "loaded";
    } catch (const Engine::DataError& error) {
        EXPECT_NE(std::string(error.what()).find("Data/Conditions.yaml:1: 'Toaster' is no RuntimePlatform"),
                  std::string::npos)
            << error.what();
    }
}

/// The wall clock pinned to 2024-03-05 14:00:00 local time.
class DateConditionTest : public ConditionTest {
protected:
    void StartAtTwoPm() {
        std::tm local{};
        // std::tm counts years from 1900 and months from 0, so 2 is March, while the YAML below
        // writes March as 3. A tm_isdst of -1 leaves it to mktime to work out daylight saving.
        local.tm_year = 2024 - 1900;
        local.tm_mon = 2;
        local.tm_mday = 5;
        local.tm_hour = 14;
        local.tm_isdst = -1;
        const auto now = std::chrono::system_clock::from_time_t(std::mktime(&local));
        Engine::Runtime::Options options;
        options.resources = Resources();
        // The time is captured by value, so each reading of the clock gives the same instant.
        options.wallClock = [now] { return now; };
        // This runtime stands in for the one Start() would make, so the conditions have to be
        // loaded through _pinned to see the fixed clock.
        _pinned = std::make_unique<Engine::Runtime>(options);
    }
    bool PassedAfter(const std::string& span) {
        return _pinned->Assets().Load<GameCore::ACondition>("Data/Dates/" + span).Value();
    }
    std::unique_ptr<Engine::Runtime> _pinned;
};

TEST_F(DateConditionTest, TrueOnceTheSpanHasFullyPassedSinceTheDate) {
    Write("Data/Dates.yaml", R"(
assets:
  OneOClock:
    DateTimeVariable: {customValue: {Year: 2024, Mounth: 3, Day: 5, Hour: 13}}
  HalfHour:
    TimeSpanVariable: {CustomValue: {minutes: 30}}
  HourLessASecond:
    TimeSpanVariable: {CustomValue: {minutes: 59, seconds: 59}}
  Hour:
    TimeSpanVariable: {CustomValue: {hours: 1}}
  TwoHours:
    TimeSpanVariable: {CustomValue: {hours: 2}}
  AfterHalfHour:
    DateTimeLessNowInTimeSpanIntervalCondition:
      {dateTimeVariable: $Data/Dates/OneOClock, timeSpanVariable: $Data/Dates/HalfHour}
  AfterHourLessASecond:
    DateTimeLessNowInTimeSpanIntervalCondition:
      {dateTimeVariable: $Data/Dates/OneOClock, timeSpanVariable: $Data/Dates/HourLessASecond}
  AfterHour:
    DateTimeLessNowInTimeSpanIntervalCondition:
      {dateTimeVariable: $Data/Dates/OneOClock, timeSpanVariable: $Data/Dates/Hour}
  AfterTwoHours:
    DateTimeLessNowInTimeSpanIntervalCondition:
      {dateTimeVariable: $Data/Dates/OneOClock, timeSpanVariable: $Data/Dates/TwoHours}
)");
    StartAtTwoPm();
    // The date is 13:00 and now is 14:00. Adding the span gives 13:30 and 13:59:59, which are
    // before now, then 14:00 and 15:00, which are not; the comparison is strict.
    EXPECT_TRUE(PassedAfter("AfterHalfHour"));
    EXPECT_TRUE(PassedAfter("AfterHourLessASecond"));
    EXPECT_FALSE(PassedAfter("AfterHour")) << "ending exactly now is not yet passed";
    EXPECT_FALSE(PassedAfter("AfterTwoHours"));
}

}  // namespace
}  // namespace Tests
