/*
 * Checks the ordinary life of the settings: values keep their type and exact content through the
 * file, and changes reach it by Flush, by Tick once they are old enough, or on closing. Each save
 * keeps the file before it as a backup. Where the folder is opened a second time, the first
 * Settings has to be closed before. Tests of rules that need no file use InMemory, and the Tick
 * test passes in times of its own instead of waiting.
 */
#include "Engine/Storage/Settings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Json/Json.h"
#include "Engine/Log/LogCapture.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Engine::Json;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::Settings;
using namespace std::chrono_literals;

TEST(Settings, ValuesAndTheirTypesSurviveAReopen) {
    Tests::TempFolder temp;
    // None of these folders exists yet, so saving has to make the whole path.
    const auto folder = temp.Path() / "not" / "there" / "yet";
    const std::string odd[] = {"Data/Wallet/Coins.value", "with space", "quote\" and \\ slash",
                               "ключ 🦙", ""};
    {
        // The block closes these settings, which frees the folder and makes the second Settings
        // below read its values from the file.
        Settings settings(folder);
        settings.SetInt(odd[0], -42);
        settings.SetFloat(odd[1], 0.1f);
        settings.SetFloat(odd[2], 2.0f);
        settings.SetString(odd[3], "two\nlines, \"quoted\", ünïcode");
        settings.SetString(odd[4], "");
        // The smallest normal float, which has to come back exactly after being written as decimal
        // text.
        settings.SetFloat("tiny", 1.17549435e-38f);
        EXPECT_TRUE(settings.Dirty());
        EXPECT_TRUE(settings.Flush());
        EXPECT_FALSE(settings.Dirty());
    }
    Json file = Json::Parse(temp.Read("not/there/yet/settings.json"));
    EXPECT_TRUE(file[odd[0]].IsInteger());
    // The file has no other mark of a value's type: written as 2 instead of 2.0, this would come
    // back as an integer, and GetFloat would give its default.
    EXPECT_TRUE(file[odd[2]].IsFloat()) << "a whole float keeps its point: " << file.Dump();

    Settings settings(folder);
    // Keys are in byte order: the empty one first, capitals before small letters, and those
    // outside ASCII last.
    EXPECT_EQ(settings.Keys(),
              (std::vector<std::string>{"", "Data/Wallet/Coins.value", "quote\" and \\ slash", "tiny",
                                        "with space", "ключ 🦙"}));
    EXPECT_EQ(settings.GetInt(odd[0]), -42);
    EXPECT_EQ(settings.GetFloat(odd[1]), 0.1f);
    EXPECT_EQ(settings.GetFloat(odd[2]), 2.0f);
    EXPECT_EQ(settings.GetString(odd[3]), "two\nlines, \"quoted\", ünïcode");
    EXPECT_TRUE(settings.HasKey(odd[4]));
    EXPECT_EQ(settings.GetFloat("tiny"), 1.17549435e-38f);
    EXPECT_FALSE(settings.Dirty());
}

TEST(Settings, EachSaveKeepsTheFileBeforeAsBackup) {
    Tests::TempFolder temp;
    Settings settings(temp.Path());
    settings.SetInt("coins", 1);
    ASSERT_TRUE(settings.Flush());
    // The first save had no file before it, so there is nothing to keep.
    EXPECT_FALSE(temp.Has("settings.json.bak"));
    settings.SetInt("coins", 2);
    ASSERT_TRUE(settings.Flush());
    EXPECT_EQ(Json::Parse(temp.Read("settings.json"))["coins"].AsInt(), 2);
    EXPECT_EQ(Json::Parse(temp.Read("settings.json.bak"))["coins"].AsInt(), 1);
    EXPECT_FALSE(temp.Has("settings.json.tmp"));
    EXPECT_FALSE(temp.Has("settings.json.bak.tmp"));

    std::string before = temp.Read("settings.json");
    settings.SetInt("coins", 2);
    EXPECT_FALSE(settings.Dirty()) << "storing the same value again changes nothing";
    settings.DeleteKey("coins");
    ASSERT_TRUE(settings.Flush());
    EXPECT_EQ(temp.Read("settings.json"), "{}\n");
    // The backup is the earlier file byte for byte.
    EXPECT_EQ(temp.Read("settings.json.bak"), before);
}

TEST(Settings, AKeyReadAsAnotherTypeGivesTheDefaultAndOneWarning) {
    LogCapture log(LogCapture::Mode::Swallow);
    Settings settings = Settings::InMemory();
    settings.SetInt("int", 3);
    settings.SetFloat("float", 1.5f);
    settings.SetString("string", "3");

    EXPECT_EQ(settings.GetInt("int"), 3);
    EXPECT_EQ(settings.GetFloat("float"), 1.5f);
    EXPECT_EQ(settings.GetString("string"), "3");
    EXPECT_EQ(settings.GetInt("missing", 4), 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    // Each round has four wrong reads of three keys, as "int" is read both as a float and as a
    // string. The eight reads give three warnings, one for each key.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(settings.GetFloat("int", 9.5f), 9.5f);
        EXPECT_EQ(settings.GetString("int", "d"), "d");
        EXPECT_EQ(settings.GetInt("float", 7), 7);
        EXPECT_EQ(settings.GetInt("string", 8), 8);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"int\" holds an integer, not a float"));

    // Storing a value of another type replaces the old one, and the key can then be warned about
    // once more.
    settings.SetFloat("int", 2.5f);
    EXPECT_EQ(settings.GetFloat("int"), 2.5f);
    EXPECT_EQ(settings.GetInt("int", -1), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u) << "a new type is warned about anew";

    settings.DeleteKey("int");
    EXPECT_FALSE(settings.HasKey("int"));
    EXPECT_EQ(settings.Keys(), (std::vector<std::string>{"float", "string"}));
    settings.DeleteAll();
    EXPECT_TRUE(settings.Keys().empty());
    EXPECT_TRUE(settings.Flush());
}

TEST(Settings, RefusesWhatTheFileCannotHold) {
    Settings settings = Settings::InMemory();
    // JSON has no way to write NaN or infinity, and its text must be valid UTF-8: the byte ff
    // never occurs there, and c0 80 is a forbidden long form of zero.
    EXPECT_THROW(settings.SetFloat("speed", NAN), std::invalid_argument);
    EXPECT_THROW(settings.SetFloat("speed", INFINITY), std::invalid_argument);
    EXPECT_THROW(settings.SetInt("bad \xff key", 1), std::invalid_argument);
    EXPECT_THROW(settings.SetString("name", "bad \xc0\x80 text"), std::invalid_argument);
    // The check comes before the value is stored, so a refused call leaves no key behind.
    EXPECT_TRUE(settings.Keys().empty());
}

TEST(Settings, TickSavesChangesOnceTheyAreFiveSecondsOld) {
    Tests::TempFolder temp;
    Settings settings(temp.Path());
    // Any fixed point will do, as the settings see only the times handed to Tick.
    const auto start = std::chrono::steady_clock::time_point() + 100s;
    settings.Tick(start);
    settings.SetInt("coins", 1);
    // A change carries no time itself; the first tick after it starts the wait. From 1 s on, 5.999
    // s is just under five seconds and 6 s is exactly five.
    settings.Tick(start + 1s);
    settings.Tick(start + 5999ms);
    EXPECT_FALSE(temp.Has("settings.json"));
    settings.Tick(start + 6s);
    EXPECT_TRUE(temp.Has("settings.json"));
    EXPECT_FALSE(settings.Dirty());

    // The wait runs from the first change, not the last.
    settings.SetInt("coins", 2);
    settings.Tick(start + 10s);
    settings.SetInt("coins", 3);
    // The wait began at 10 s, so at 14 s the file still holds 1. At 15 s the save is due, and it
    // writes the latest value, 3, although that was set later.
    settings.Tick(start + 14s);
    EXPECT_EQ(Json::Parse(temp.Read("settings.json"))["coins"].AsInt(), 1);
    settings.Tick(start + 15s);
    EXPECT_EQ(Json::Parse(temp.Read("settings.json"))["coins"].AsInt(), 3);
}

TEST(Settings, UnsavedChangesAreWrittenOnClose) {
    Tests::TempFolder temp;
    // The temporary is destroyed at the end of the statement, which saves the name and frees the
    // folder for the next line.
    Settings(temp.Path()).SetString("name", "Lama");
    EXPECT_EQ(Settings(temp.Path()).GetString("name"), "Lama");
}

}  // namespace
