/*
 * Checks that the settings popup changes language and volume at once and that both survive a
 * restart. The tests press buttons and move sliders directly on the scene's components, then read
 * the labels or the sound manager. Run() throws the current runtime away and builds another on the
 * same save folder, so whatever the second run shows must have been stored by the first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "GameCore/Services/Sound/SoundManager.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/LogGuard.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {
namespace {

/// The shipped game's settings popup, played on a save folder so that a second run sees the first.
class SettingsPopupTest : public ::testing::Test {
protected:
    SettingsPopupTest() : _language("LC_ALL", "en_GB.UTF-8") {
        AlpacaGame::RegisterAllTypes();
        Run();
    }
    void Run() {
        // The old runtime goes before the new one is built. With the assignment below alone, the
        // new one would be constructed, and could read the save folder, while the old one was
        // still alive.
        runtime.reset();
        Engine::Runtime::Options options;
        options.resources = ALPACA_SOURCE_DIR "/Resources";
        options.saveFolder = save.Path();
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->LoadScene("Game");
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime->Frame(1.0f / 60);
    }
    // Paths are given relative to the settings screen, and a missing entity throws with its path
    // instead of crashing on a null pointer.
    Engine::Entity& At(const std::string& path) {
        Engine::Entity* entity = runtime->ActiveScene().Find("/Settings/" + path);
        if (!entity) throw std::logic_error("no entity at " + path);
        return *entity;
    }
    // The 30 frames are half a second, time for the popup to finish opening or closing.
    void Press(const std::string& path) {
        At(path).GetComponent<Engine::Button>()->Press();
        Frames(30);
    }
    std::string Text(const std::string& path) { return At(path).GetComponent<Engine::Label>()->Text(); }
    // Joins the title and the four captions into one string, so a single comparison shows every
    // label that kept the wrong language.
    std::string Words() {
        return Text("Popup/Window/Title") + "|" + Text("Popup/Window/Rows/Language/Caption") + "|" +
               Text("Popup/Window/Rows/Music/Caption") + "|" + Text("Popup/Window/Rows/Sounds/Caption") +
               "|" + Text("Popup/Window/Rows/InterfaceSounds/Caption");
    }

    TempFolder save;
    EnvironmentVariable _language;
    LogGuard guard;
    // Declared last and so destroyed first, while the save folder, the language and the log guard
    // are still in place.
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(SettingsPopupTest, RussianChangesEveryLabelAtOnceAndStaysForTheNextRun) {
    Press("Open");
    EXPECT_TRUE(At("Popup").ActiveSelf());
    EXPECT_EQ(Words(), "Settings|Language|Music|Sounds|Interface sounds");
    // Pressed without the helper and given a single frame, because the labels have to change at
    // once and not after half a second.
    At("Popup/Window/Rows/Language/Russian").GetComponent<Engine::Button>()->Press();
    Frames(1);
    EXPECT_EQ(Words(), "Настройки|Язык|Музыка|Звуки|Звуки интерфейса");
    EXPECT_EQ(Text("Popup/Window/Rows/Language/English/Label"), "English")
        << "each language keeps its own name";

    Run();
    Press("Open");
    EXPECT_EQ(Words(), "Настройки|Язык|Музыка|Звуки|Звуки интерфейса");
    Press("Popup/Window/Rows/Language/English");
    EXPECT_EQ(Words(), "Settings|Language|Music|Sounds|Interface sounds");
}

TEST_F(SettingsPopupTest, AVolumeGoesToTheSoundManagerAndTheSliderShowsItAfterARestart) {
    Press("Open");
    At("Popup/Window/Rows/Music/Slider").GetComponent<Engine::Slider>()->SetValue(0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(GameCore::SoundManager::instance().globalMusicVolume(), 0.25f);
    Press("Popup/Window/Close");
    EXPECT_FALSE(At("Popup").ActiveSelf());

    Run();
    // Checked before the popup is opened: the stored volume must apply from the start of the run,
    // not when its slider is first shown.
    EXPECT_FLOAT_EQ(GameCore::SoundManager::instance().globalMusicVolume(), 0.25f);
    Press("Open");
    EXPECT_FLOAT_EQ(At("Popup/Window/Rows/Music/Slider").GetComponent<Engine::Slider>()->Value(), 0.25f);
    // The slider that was not touched stays at full volume, so one volume does not spill over into
    // the other.
    EXPECT_FLOAT_EQ(At("Popup/Window/Rows/Sounds/Slider").GetComponent<Engine::Slider>()->Value(), 1);
}

}  // namespace
}  // namespace Tests
