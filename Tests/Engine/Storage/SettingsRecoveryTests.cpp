/*
 * Checks what Settings does with damaged, missing or unwritable files, and when its process is
 * killed during a save. The tests lay out files in a temporary folder, open Settings on it and
 * compare the values, the files left behind and the captured log. The main file is read first and
 * the .bak file stands in for it; a damaged file is renamed, not deleted, so its content can still
 * be looked at.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "Engine/Json/Json.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Storage/Settings.h"
#include "Tests/Support/LogGuard.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Settings;
using Tests::ExpectLogError;

class SettingsRecovery : public testing::Test {
protected:
    // A member, so it is in place before the test body and also catches what is logged while
    // Settings opens.
    LogCapture log{LogCapture::Mode::Swallow};
    Tests::TempFolder temp;
};

TEST_F(SettingsRecovery, ADamagedFileIsSetAsideAndTheBackupRead) {
    // Some of these are not JSON at all or break off early. Others are well formed but not an
    // object, hold a NaN, or name the same key twice.
    const char* damaged[] = {
        "",
        "{\"coins\": 5, \"na",
        "\x7f"
        "ELF\x02\x01\x01\0\0\0",
        "[1, 2]",
        "\"coins\"",
        "{\"coins\": NaN}",
        "{\"coins\": 5, \"coins\": 6}",
    };
    for (std::string_view text : damaged) {
        SCOPED_TRACE(text);
        // A folder for each text, because a damaged file left from the round before would change
        // the name that the next one gets.
        Tests::TempFolder folder;
        folder.Write("settings.json", text);
        folder.Write("settings.json.bak", R"({"coins": 7})");
        ExpectLogError expected((folder.Path() / "settings.json").string() + " is damaged");
        Settings settings(folder.Path());
        EXPECT_EQ(settings.GetInt("coins"), 7);
        EXPECT_EQ(folder.Read("settings.json.damaged"), text);
        EXPECT_FALSE(folder.Has("settings.json"));
        EXPECT_TRUE(settings.Dirty()) << "settings.json is written again soon";
    }
}

TEST_F(SettingsRecovery, WithBothFilesDamagedItStartsEmpty) {
    temp.Write("settings.json", "{");
    temp.Write("settings.json.bak", "}");
    // The two texts cannot match the same line: in the backup's message ".bak" stands between
    // "settings.json" and "is damaged".
    ExpectLogError mainDamaged("settings.json is damaged");
    ExpectLogError backupDamaged("settings.json.bak is damaged");
    Settings settings(temp.Path());
    EXPECT_TRUE(settings.Keys().empty());
    EXPECT_EQ(temp.Read("settings.json.damaged"), "{");
    EXPECT_EQ(temp.Read("settings.json.bak.damaged"), "}");
}

TEST_F(SettingsRecovery, AnEarlierDamagedFileIsNeverOverwritten) {
    temp.Write("settings.json.damaged", "first");
    temp.Write("settings.json.damaged.1", "second");
    temp.Write("settings.json", "third");
    // The plain name and .1 are taken, so the first free number is 2.
    ExpectLogError expected("set it aside as settings.json.damaged.2");
    Settings settings(temp.Path());
    EXPECT_EQ(temp.Read("settings.json.damaged"), "first");
    EXPECT_EQ(temp.Read("settings.json.damaged.1"), "second");
    EXPECT_EQ(temp.Read("settings.json.damaged.2"), "third");
}

TEST_F(SettingsRecovery, AMissingFileIsReadFromTheBackup) {
    temp.Write("settings.json.bak", R"({"coins": 7})");
    Settings settings(temp.Path());
    EXPECT_EQ(settings.GetInt("coins"), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "settings.json is missing"));
}

TEST_F(SettingsRecovery, MembersOfOtherTypesAreDroppedAndTheRestKept) {
    // 10000000000 is beyond a 32-bit integer, whose largest value is 2147483647, and 1e300 is
    // beyond a float, which ends near 3.4e38. These two are dropped along with the four members of
    // other types, which makes the six warnings below.
    temp.Write("settings.json", R"({"coins": 5, "flag": true, "none": null, "list": [1], "nested": {"a": 1},
                                    "name": "Lama", "speed": 2.5, "huge": 10000000000, "vast": 1e300})");
    Settings settings(temp.Path());
    EXPECT_EQ(settings.Keys(), (std::vector<std::string>{"coins", "name", "speed"}));
    EXPECT_EQ(settings.GetInt("coins"), 5);
    EXPECT_EQ(settings.GetString("name"), "Lama");
    EXPECT_EQ(settings.GetFloat("speed"), 2.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 6u);
    for (const char* dropped : {"\"flag\"", "\"none\"", "\"list\"", "\"nested\"", "\"huge\"", "\"vast\""}) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("dropped the setting ") + dropped))
            << dropped;
    }
    EXPECT_FALSE(temp.Has("settings.json.damaged"));
    // Dropping members does not count as a change, so opening such a file does not cause it to be
    // rewritten.
    EXPECT_FALSE(settings.Dirty());
}

TEST_F(SettingsRecovery, AFailedWriteIsLoggedOnceKeptAndTriedAgain) {
    // A folder that is not empty stands where the temporary file should go, so it can neither be
    // opened for writing nor simply replaced.
    std::filesystem::create_directories(temp.Path() / "settings.json.tmp" / "in the way");
    Settings settings(temp.Path());
    settings.SetInt("coins", 5);
    {
        // Two flushes and a tick fail inside this block, but the error is expected a single time.
        ExpectLogError expected("could not save settings to " + (temp.Path() / "settings.json").string() +
                                ": ");
        EXPECT_FALSE(settings.Flush());
        EXPECT_FALSE(settings.Flush());
        settings.Tick(std::chrono::steady_clock::now());
    }
    EXPECT_TRUE(settings.Dirty());
    EXPECT_EQ(settings.GetInt("coins"), 5);
    EXPECT_FALSE(temp.Has("settings.json"));

    std::filesystem::remove_all(temp.Path() / "settings.json.tmp");
    // The change is far younger than the usual five seconds, but a save that failed does not wait
    // for them again.
    settings.Tick(std::chrono::steady_clock::now());
    EXPECT_FALSE(settings.Dirty()) << "after a failure the next tick tries at once";
    EXPECT_EQ(Engine::Json::Parse(temp.Read("settings.json"))["coins"].AsInt(), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "after all"));
}

TEST_F(SettingsRecovery, AFolderThatCannotBeMadeFailsOnlyTheSave) {
    temp.Write("file", "not a folder");
    // Declared before the settings and so destroyed after them, which means it still covers the
    // save tried when they close.
    ExpectLogError expected("could not save settings");
    Settings settings(temp.Path() / "file" / "save");
    settings.SetInt("coins", 5);
    EXPECT_FALSE(settings.Flush());
    EXPECT_EQ(settings.GetInt("coins"), 5);
}

/// Writes versions of the settings without end until killed; a version's parts agree with each other.
[[noreturn]] void SaveForever(const std::filesystem::path& folder) {
    Settings settings(folder);
    // Goes on from the version on disk, so the numbers keep rising from one child to the next; in
    // a new folder the first is 1.
    for (int version = settings.GetInt("version") + 1;; ++version) {
        settings.SetInt("version", version);
        // The length runs from 1000 to 121000 and differs between neighbouring versions: version 7
        // has 1000 letters, version 8 has 21000. A file mixed from two versions would not match
        // its "wool length".
        settings.SetString("wool", std::string(static_cast<std::size_t>(1000 + version % 7 * 20000), 'w'));
        settings.SetInt("wool length", 1000 + version % 7 * 20000);
        settings.Flush();
    }
}

TEST_F(SettingsRecovery, AProcessKilledWhileSavingLeavesACompleteFile) {
    int lastVersion = 0;
    for (int attempt = 0; attempt < 15; ++attempt) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // This never returns, so the child cannot run on into the parent's part of the loop.
            SaveForever(temp.Path());
        }
        // The delay grows from 3000 to 26800 microseconds, so the kills fall at different points
        // of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + attempt * 1700));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the folder is opened below, since a folder still held by
        // another process is refused.
        waitpid(child, &status, 0);

        // Before the first finished save there may be no file; once a version has been read, the
        // main file must be there after every kill.
        if (lastVersion > 0) {
            ASSERT_TRUE(temp.Has("settings.json")) << "killed after version " << lastVersion;
        }
        Settings settings(temp.Path());
        int version = settings.GetInt("version");
        // A kill may lose the save under way but must not bring back a version older than one
        // already seen.
        EXPECT_GE(version, lastVersion);
        EXPECT_EQ(settings.GetString("wool").size(),
                  static_cast<std::size_t>(settings.GetInt("wool length")));
        lastVersion = version;
    }
    EXPECT_GT(lastVersion, 0) << "the child never saved";
}

}  // namespace
