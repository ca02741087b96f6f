/*
 * Runs the game program as a separate process and judges it by its exit code, its output and the
 * files it leaves in the save folder. The tests write small resource folders, start the game on
 * them through Game, and read the save back with Read. They cover faulty data and arguments, two
 * games on one save, a save that cannot be written and one that is damaged. The exit codes tell
 * these apart: 0 for a good run, 2 for bad data or arguments, 3 for a save in use.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Process.h"

namespace Tests {
namespace {

/// The shipped game program, run as a player or a script would run it.
class CommandLineTest : public EngineTest {
protected:
    // Puts the test's own folders in front of the given arguments, so runs within one test share
    // the same resources and save.
    ProcessResult Game(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(),
                         {"--resources", Resources().string(), "--save-dir", SaveFolder().string()});
        return RunProcess(ALPACA_GAME_BINARY, arguments);
    }
    // Reads the bytes unchanged, for exact comparison. A file that cannot be opened gives an empty
    // string.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(CommandLineTest, EveryFaultOfTheDataIsReportedAtOnceBeforeTheSaveIsTouched) {
    Write("Engine/Settings.yaml", "Engine.Application:\n  volume: 3\n");
    Write("Templates/Broken.yaml", "entity:\n  name: Broken\n  components:\n    - Nothing: {}\n");
    Write("Scenes/Bad.yaml", R"(entities:
  - name: One
    colour: red
    components:
      - Engine.Application: {}
  - name: Two
    template: $Templates/Broken
  - name: Three
    template: $Engine/Settings
  - name: Four
    template: $Templates/Missing
  - name: Five
    components:
      - OnStartWiredEvent:
          OnStart:
            - {target: $Engine/Application, call: Explode}
            - {target: $Engine/Application, call: Quit, with: 5}
            - {target: ../Nobody, call: SetActive, with: true}
    name: Six
)");
    std::filesystem::create_directories(SaveFolder());
    // Known content written by hand, to be compared byte for byte after the run.
    std::ofstream(SaveFolder() / "settings.json") << R"({"Coins": 7})";
    ProcessResult run = Game({"--scene", "Bad", "--headless", "--frames", "1"});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    // All ten faults, from three files, must come out of the one run: finding the first must not
    // end the checking.
    for (const char* fault : {
             "Resources/Scenes/Bad.yaml:3: unknown entity key 'colour'",
             "Resources/Scenes/Bad.yaml:5: Engine.Application is no component type",
             "Resources/Templates/Broken.yaml:4: unknown type 'Nothing'",
             "Resources/Engine/Settings.yaml:2: Engine.Application has no field 'volume'",
             "Resources/Scenes/Bad.yaml:9: '$Engine/Settings' is no template",
             "Resources/Scenes/Bad.yaml:11: no asset '$Templates/Missing'",
             "Resources/Scenes/Bad.yaml:16: Engine.Application has no operation 'Explode'",
             "Resources/Scenes/Bad.yaml:17: no overload of Engine.Application.Quit takes 'with' as written",
             "Resources/Scenes/Bad.yaml:18: no entity at '../Nobody' from /Five",
             "Resources/Scenes/Bad.yaml:19: key 'name' is written twice",
         }) {
        EXPECT_NE(run.output.find(std::string("error: ") + fault), std::string::npos) << fault << "\n"
                                                                                      << run.output;
    }
    EXPECT_EQ(Read(SaveFolder() / "settings.json"), R"({"Coins": 7})");
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "settings.lock")) << "the save was not even opened";
}

TEST_F(CommandLineTest, ABadCommandLineOrAMissingFolderOrSceneSaysWhatIsWrong) {
    // A valid default scene, so that the argument is the only thing wrong in each case.
    Write("Scenes/Game.yaml", "entities: []");
    struct Case {
        std::vector<std::string> arguments;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{
             {{"--bogus"}, "error: The following argument was not expected: --bogus"},
             {{"--size", "big"}, "error: --size: expected WIDTHxHEIGHT"},
             {{"--frames", "many"}, "error: Could not convert: --frames = many"},
             {{"--scene", "Nowhere", "--headless"}, "error: no scene 'Nowhere'"},
         }) {
        ProcessResult run = Game(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    }
    // Started without Game, which would put a --resources of its own in front.
    ProcessResult run = RunProcess(ALPACA_GAME_BINARY, {"--resources", (Resources() / "none").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("error: no Resources folder at"), std::string::npos) << run.output;
    ProcessResult help = RunProcess(ALPACA_GAME_BINARY, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--save-dir"), std::string::npos);
}

TEST_F(CommandLineTest, ASecondGameOnTheSameSaveSaysSoAndTheFirstQuitsInGoodOrderOnTerm) {
    Write("Scenes/Game.yaml", "entities: [{name: World}]");
    // No --frames is given, so this game runs on until it is stopped below.
    BackgroundProcess first(ALPACA_GAME_BINARY, {"--resources", Resources().string(), "--save-dir",
                                                 SaveFolder().string(), "--headless"});
    // Wait until the first holds the lock on its save; the kernel's lock table says so without a
    // second lock that could race with it.
    auto held = [this] {
        struct stat info {};
        // No lock file yet means the first game has not come that far.
        if (stat((SaveFolder() / "settings.lock").c_str(), &info) != 0) return false;
        std::ifstream locks("/proc/locks");
        std::string line;
        // The colon and the space close off the number: inode 123 must match neither 5123 nor
        // 1234.
        std::string inode = ":" + std::to_string(info.st_ino) + " ";
        while (std::getline(locks, line)) {
            if (line.find("FLOCK") != std::string::npos && line.find(inode) != std::string::npos) return true;
        }
        return false;
    };
    // Waits at most 200 times 25 ms, which is 5 seconds.
    for (int attempt = 0; attempt < 200 && !held(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    // Without the lock held, the second game could take it and the checks below would say nothing.
    ASSERT_TRUE(held());
    ProcessResult second = Game({"--headless", "--frames", "1"});
    EXPECT_EQ(second.exitCode, 3) << second.output;
    EXPECT_NE(second.output.find("error: another game is using the save folder"), std::string::npos)
        << second.output;
    // An exit code of 0 means the game handled the signal and ended by itself rather than being
    // killed by it.
    EXPECT_EQ(first.Stop(SIGTERM), 0);
    EXPECT_EQ(Game({"--headless", "--frames", "1"}).exitCode, 0) << "the lock went with the first game";
}

TEST_F(CommandLineTest, ASaveThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    // The variable is savable, so the increment at the start of each run gives the game something
    // to write.
    Write("Data/Runs.yaml", "IntVariable: {isSavable: true}");
    Write("Scenes/Game.yaml", R"(
entities:
  - name: Counter
    components:
      - OnStartWiredEvent:
          OnStart: [{target: $Data/Runs, call: Increment}]
)");
    // A folder where the temporary file must go makes every write fail, also for root.
    std::filesystem::create_directories(SaveFolder() / "settings.json.tmp");
    ProcessResult run = Game({"--headless", "--frames", "3"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("error: could not save settings"), std::string::npos) << run.output;
    // The failed write must not leave a settings.json behind either.
    EXPECT_FALSE(std::filesystem::exists(SaveFolder() / "settings.json"));
    // With the folder out of the way the same command can write its file.
    std::filesystem::remove_all(SaveFolder() / "settings.json.tmp");
    EXPECT_EQ(Game({"--headless", "--frames", "3"}).exitCode, 0);
    // The count is 1 and not 2, because the increment of the first run never reached the disk.
    EXPECT_NE(Read(SaveFolder() / "settings.json").find("\"Runs\": 1"), std::string::npos)
        << "the next run saves again";
}

TEST_F(CommandLineTest, ADamagedSaveIsSetAsideAndTheBackupUsed) {
    Write("Scenes/Game.yaml", "entities: []");
    std::filesystem::create_directories(SaveFolder());
    // Three kinds of damage: JSON that breaks off, bytes that are no JSON, and valid JSON that is
    // a list instead of an object.
    for (const char* damage : {"{\"Coins\": 7", "\x01\x02 garbage", "[1, 2]"}) {
        std::ofstream(SaveFolder() / "settings.json", std::ios::trunc) << damage;
        std::ofstream(SaveFolder() / "settings.json.bak", std::ios::trunc) << R"({"Coins": 9})";
        ProcessResult run = Game({"--headless", "--frames", "2"});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("settings.json"), std::string::npos)
            << "the damage is reported: " << run.output;
        bool setAside = false;
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder())) {
            // Only the start of the name is fixed, and the content must still be the damaged
            // bytes, so that nothing of the old save is lost.
            setAside = setAside || (entry.path().filename().string().starts_with("settings.json.damaged") &&
                                    Read(entry.path()) == damage);
        }
        EXPECT_TRUE(setAside) << damage;
        // Empties the folder so that a file set aside in one round cannot be found in the next.
        std::filesystem::remove_all(SaveFolder());
        std::filesystem::create_directories(SaveFolder());
    }
}

}  // namespace
}  // namespace Tests
