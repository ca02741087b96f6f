/*
 * Checks how a singleton asset is found by its type name, loaded on first access and loaded afresh
 * in the next run. Tally counts the hooks called on it, so the tests can tell a load from a mere
 * read. A test writes the data file first, then calls Start, then asks for the instance.
 */
#include <gtest/gtest.h>

#include "Engine/Data/DataNode.h"
#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Debug/DebugLogSettings.h"
#include "GameCore/Foundation/Singletons/SingletonData.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// Counts how often it is enabled and asked for.
class Tally : public GameCore::SingletonData<Tally> {
public:
    static void Describe(Engine::Type<Tally>& type) {
        // The base describes its part first, and the label field is added to it so that the data
        // file can set it.
        SingletonData::Describe(type);
        type.Field("label", &Tally::label);
    }
    void ResetDefault() override {}
    void Enabled() override { ++enabled; }
    void InitOnLoaded() override { ++reads; }

    std::string label;
    int enabled = 0;
    int reads = 0;
};

namespace {

class SingletonDataTest : public EngineTest {
protected:
    SingletonDataTest() {
        // The fixture is constructed anew for each test, but a static local is initialised once
        // per process, so Tally is registered a single time.
        static const bool registered = [] {
            Engine::Register<Tally>("Tests.Tally");
            return true;
        }();
        (void)registered;
    }
};

TEST_F(SingletonDataTest, LoadsOncePerRunFromItsTypeName) {
    Write("Data/Tally.yaml", "Tally: {label: first}");
    Start();
    EXPECT_EQ(Tally::typeName(), "Tally");
    Tally& tally = Tally::instance();
    EXPECT_EQ(&Tally::instance(), &tally);
    EXPECT_EQ(tally.label, "first");
    EXPECT_EQ(tally.enabled, 1) << "loaded and enabled once";
    // The two calls to instance() above account for the 2, while the enabled count stays at 1.
    EXPECT_EQ(tally.reads, 2) << "InitOnLoaded runs on every read";
    EXPECT_EQ(&Engine().Assets().Load<Tally>("Data/Tally"), &tally) << "the asset at Data/Tally";

    Write("Data/Tally.yaml", "Tally: {label: second}");
    // Start begins another run, so the changed file is read. The checks below ask for the instance
    // again instead of using the earlier reference.
    Start();
    EXPECT_EQ(Tally::instance().label, "second") << "a new run loads it again";
    EXPECT_EQ(Tally::instance().enabled, 1);
}

TEST_F(SingletonDataTest, TheNamespaceIsNotPartOfThePath) {
    Write("Data/DebugLogSettings.yaml", "DebugLogSettings: {WarningColor: [0, 1, 0]}");
    Start();
    EXPECT_EQ(GameCore::DebugLogSettings::typeName(), "DebugLogSettings");
    EXPECT_EQ(GameCore::DebugLogSettings::instance().WarningColor, Engine::Color::Green);
    // The data file sets WarningColor alone, so ErrorColor keeps the default of its class.
    EXPECT_EQ(GameCore::DebugLogSettings::instance().ErrorColor, (Engine::Color{179 / 255.f, 0, 0, 1}));
}

TEST_F(SingletonDataTest, AMissingAssetIsAnError) {
    Start();
    // No data file was written here, so the failure appears at the first access and not in Start.
    EXPECT_THROW(Tally::instance(), Engine::DataError);
}

TEST_F(SingletonDataTest, TheShippedSettingsLoad) {
    // Uses a runtime of its own that reads the Resources folder of the source tree, not files
    // written by the test.
    Engine::Runtime::Options options;
    options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
    Engine::Runtime runtime(options);
    EXPECT_NO_THROW(GameCore::DebugLogSettings::instance());
}

}  // namespace
}  // namespace Tests
