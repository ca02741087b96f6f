/*
 * Checks how translated text is imported from a tab-separated table, looked up by key and pushed
 * to labels. Most tests feed a table straight to the manager's ParseCSV, then read back texts,
 * languages or the error. Two others go through the authoring operation instead: the table file is
 * written first, the operation stores it in the asset, and the runtime is started afterwards so
 * that it loads the result. The manager is reached through instance(), so a running runtime must
 * exist before it is used. The last test leaves the fixture and compares the shipped asset with
 * the shipped table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Apps/Common/Authoring.h"
#include "Apps/Common/RegisterTypes.h"
#include "Engine/Loading/Template.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/Label.h"
#include "GameCore/Services/Localization/LocalizationManager.h"
#include "GameCore/Services/Localization/LocalizeUIText.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using GameCore::LocalizationManager;
using GameCore::SystemLanguage;

constexpr const char* undefinedEnglish = "Undefined Translations!!!";
constexpr const char* undefinedRussian = "Перевод не найден";

class LocalizationTest : public EngineTest {
protected:
    // The locale is pinned before any runtime starts, because a manager with no stored choice
    // takes its language from the device. Without it, results would depend on the machine running
    // the tests. The asset written here holds no table, so texts come from what each test imports.
    LocalizationTest() : _language("LC_ALL", "en_GB.UTF-8") {
        Write("Data/LocalizationManager.yaml", "GameCore.LocalizationManager: {}\n");
    }
    // Starts a runtime only when none exists. A test that has to prepare settings can therefore
    // call Start() itself first, and this call keeps that runtime and what was stored in it.
    LocalizationManager& Manager(const std::string& table) {
        if (!Runtime::Exists()) Start();
        LocalizationManager& manager = LocalizationManager::instance();
        manager.ParseCSV(table);
        return manager;
    }
    using Runtime = Engine::Runtime;

private:
    // Held as a member so that the setting lasts as long as the fixture.
    EnvironmentVariable _language;
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageAndFollowsSetLanguage) {
    // The rows mix both line endings on purpose: a carriage return left on the last cell would
    // make the Russian text differ from the expected one. The markup break in "Hello<br>there" has
    // to come out as a real line break.
    LocalizationManager& manager =
        Manager("Key\tEnglish\tRussian\r\nHi\tHello<br>there\tПривет\r\nBye\tBye\tПока\n");
    EXPECT_EQ(manager.currentLanguage(), SystemLanguage::English);
    EXPECT_EQ(manager.Localize("Hi"), "Hello\nthere");
    EXPECT_EQ(GameCore::LocalizatorExtention::localized("Bye"), "Bye");

    int told = 0;
    manager.OnLanguageChanged.Add([&] { ++told; });
    manager.SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(told, 1);
    // The choice is stored by the language's name, the same form that a stored setting is read
    // from at the next start.
    EXPECT_EQ(Engine().GetSettings().GetString("Language"), "Russian");
    EXPECT_EQ(manager.Localize("Hi"), "Привет");
    EXPECT_EQ(manager.Localize("Bye"), "Пока");
}

TEST_F(LocalizationTest, WhatHasNoTextGivesTheUndefinedTextOfTheLanguage) {
    // An empty key and an unknown key take the same path: both give the placeholder of the
    // language in use, not an empty string.
    LocalizationManager& manager = Manager("Key\tEnglish\tRussian\nHi\tHello\tПривет\n");
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
        manager.SetLanguage(language);
        const std::string undefined =
            language == SystemLanguage::Russian ? undefinedRussian : undefinedEnglish;
        EXPECT_EQ(manager.undefinedTranslation(), undefined);
        EXPECT_EQ(manager.Localize(""), undefined);
        EXPECT_EQ(manager.Localize("Nope"), undefined);
    }
    // A chosen language the table lacks does not fall back to another.
    manager.SetLanguage(SystemLanguage::German);
    EXPECT_EQ(manager.Localize("Hi"), undefinedEnglish);
}

// The language a player has not chosen is the device's, when the table has it; any other device
// gets English. A stored text that names no language counts as no choice.
TEST_F(LocalizationTest, WithoutAChoiceTheDeviceLanguageOrEnglish) {
    // A null `stored` means that the player has made no choice, which differs from a stored text
    // that names no language.
    struct Case {
        const char* locale;
        const char* stored;
        SystemLanguage expected;
    };
    // The third and fourth cases use a Russian device so that a wrongly accepted setting would
    // show. If "english" were matched without regard to case, the result would be English, but
    // Russian is expected, so names must match exactly. The last case sets a valid choice against
    // the device and the choice wins. The cases without a stored value come first, so no earlier
    // pass has written one.
    for (Case c : {Case{"ru_RU.UTF-8", nullptr, SystemLanguage::Russian},
                   Case{"de_DE.UTF-8", nullptr, SystemLanguage::English},
                   Case{"ru_RU.UTF-8", "Klingon", SystemLanguage::Russian},
                   Case{"ru_RU.UTF-8", "english", SystemLanguage::Russian},
                   Case{"en_US.UTF-8", "Russian", SystemLanguage::Russian}}) {
        // Declared inside the loop to override the fixture's locale for one pass, and ahead of
        // Start() so that the new runtime sees it.
        EnvironmentVariable locale("LC_ALL", c.locale);
        Start();
        // The settings belong to the running runtime, so this must follow Start(); it must also
        // precede Manager(), after which the current language is read.
        if (c.stored) Engine().GetSettings().SetString("Language", c.stored);
        LocalizationManager& manager = Manager("Key\tEnglish\tRussian\nHi\tHello\tПривет\n");
        EXPECT_EQ(manager.currentLanguage(), c.expected) << c.locale << " " << (c.stored ? c.stored : "-");
        EXPECT_NE(manager.Localize("Hi"), undefinedEnglish);
    }
}

// An empty last cell, a missing cell or a blank line moves no text onto another key.
TEST_F(LocalizationTest, EachKeyKeepsItsOwnTexts) {
    // Texts are matched to keys by position, so each row must add one entry per language even when
    // a cell is absent. Here the Russian column has to end up as nothing, Бета, nothing, Дельта.
    // If C's missing cell were skipped, D's text would slide onto C. The empty line and the line
    // of spaces add no key, which leaves four.
    LocalizationManager& manager =
        Manager("Key\tEnglish\tRussian\nA\tAlpha\t\n\nB\tBeta\tБета\nC\tGamma\r\n   \nD\tDelta\tДельта\n");
    EXPECT_EQ(manager.KeyList().size(), 4u);
    manager.SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(manager.Localize("A"), undefinedRussian);
    EXPECT_EQ(manager.Localize("B"), "Бета");
    EXPECT_EQ(manager.Localize("C"), undefinedRussian);
    EXPECT_EQ(manager.Localize("D"), "Дельта");
    manager.SetLanguage(SystemLanguage::English);
    EXPECT_EQ(manager.Localize("C"), "Gamma");
    EXPECT_EQ(manager.Localize("D"), "Delta");
}

TEST_F(LocalizationTest, AFaultyTableStopsTheImportAndKeepsTheOldOne) {
    LocalizationManager& manager = Manager("Key\tEnglish\nHi\tHello\n");
    struct Case {
        const char* table;
        const char* says;
    };
    for (Case c :
         {Case{"Key\tEnglish\nHi\tHello\nHo\tHo\nHi\tAgain\n", "translations:4: the key 'Hi' is on line 2"},
          Case{"Key\tEnglish\tElvish\nHi\tHello\tSuilad\n", "translations:1: 'Elvish' is no language"},
          Case{"Key\tEnglish\tEnglish\nHi\tHello\tHello\n", "translations:1: the language English"},
          Case{"Key\tEnglish\nHi\tHello\nHo\tHo\tHo\n", "translations:3: 2 texts for 1 languages"}}) {
        try {
            manager.ParseCSV(c.table);
            ADD_FAILURE() << c.table;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // Checked after every failed import: a table that breaks on a late row must not leave its
        // earlier rows behind. The first case would otherwise show Ho as a second key.
        EXPECT_EQ(manager.KeyList().size(), 1u);
        EXPECT_EQ(manager.Languages(), std::vector<SystemLanguage>{SystemLanguage::English});
    }
    // Empty input is treated differently from a faulty table: it logs an error and returns without
    // throwing, and the old texts stay. The guard has to be in place before the call that logs.
    ExpectLogError expected("file translations is empty");
    manager.ParseCSV("");
    EXPECT_EQ(manager.Localize("Hi"), "Hello");
}

TEST_F(LocalizationTest, LabelsShowTheirKeyAndFollowTheLanguageAtOnce) {
    Write("translations.tsv", "Key\tEnglish\tRussian\nHi\tHello\tПривет\nBye\tBye\tПока\n");
    // Runs before Start(), so the scene's labels find the imported table in the asset when they
    // load.
    ASSERT_EQ(AlpacaGame::RunOperation(Resources(), "$Data/LocalizationManager", "ParseTranslations"), 0);
    Write("Scenes/Main.yaml", R"(entities:
  - name: Greeting
    components:
      - Label: {}
      - GameCore.LocalizeUIText: {Id: Hi}
  - name: Other
    components:
      - Label: {}
      - GameCore.LocalizeUIText: {Id: Missing}
)");
    Start().LoadScene("Main");
    auto label = [&](const char* path) {
        return Engine().ActiveScene().Find(path)->GetComponent<Engine::Label>()->Text();
    };
    // No frame is run between loading and reading, nor after SetLanguage or SetID below, so a
    // label that waited for its next update would fail here.
    EXPECT_EQ(label("/Greeting"), "Hello");
    EXPECT_EQ(label("/Other"), undefinedEnglish);

    LocalizationManager::instance().SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(label("/Greeting"), "Привет");
    Engine().ActiveScene().Find("/Greeting")->GetComponent<GameCore::LocalizeUIText>()->SetID("Bye");
    EXPECT_EQ(label("/Greeting"), "Пока");

    // A disabled label is no longer told; it catches up when enabled again.
    Engine().ActiveScene().Find("/Greeting")->SetActive(false);
    LocalizationManager::instance().SetLanguage(SystemLanguage::English);
    EXPECT_EQ(label("/Greeting"), "Пока");
    Engine().ActiveScene().Find("/Greeting")->SetActive(true);
    EXPECT_EQ(label("/Greeting"), "Bye");
    Frames(1);
    EXPECT_EQ(label("/Other"), undefinedEnglish);
}

TEST_F(LocalizationTest, TheAuthoringRunImportsTheTableIntoTheAssetFile) {
    Write("translations.tsv", "Key\tEnglish\tRussian\nYes\tYes\tДа\n");
    ASSERT_EQ(AlpacaGame::RunOperation(Resources(), "$Data/LocalizationManager", "ParseTranslations"), 0);
    Start();
    EXPECT_EQ(LocalizationManager::instance().Localize("Yes"), "Yes");
    LocalizationManager::instance().SetLanguage(SystemLanguage::Russian);
    EXPECT_EQ(LocalizationManager::instance().Localize("Yes"), "Да");
}

// The shipped asset must hold what the shipped table says: run the import again after editing
// Resources/translations.tsv (alpaca-author run '$Data/LocalizationManager' ParseTranslations).
TEST(ShippedTranslations, TheAssetMatchesTheTableAndEveryTextIsThere) {
    // No fixture prepares this test, so it registers the types itself before creating the runtime.
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime::Options options;
    options.resources = std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources";
    Engine::Runtime runtime(options);
    LocalizationManager& shipped = LocalizationManager::instance();
    // A second manager, filled from the table text, is compared with the loaded one, so the check
    // itself rewrites neither the asset nor the shared instance.
    LocalizationManager fresh;
    fresh.ParseCSV(runtime.Assets().Load<Engine::TextAsset>("translations").Text());
    EXPECT_EQ(shipped.Languages(), fresh.Languages()) << "the imported asset is older than the table";
    EXPECT_EQ(shipped.KeyList(), fresh.KeyList()) << "the imported asset is older than the table";
    EXPECT_EQ(shipped.TranslationList(), fresh.TranslationList())
        << "the imported asset is older than the table";

    EXPECT_EQ(shipped.Languages(),
              (std::vector<SystemLanguage>{SystemLanguage::English, SystemLanguage::Russian}));
    // Items[i] belongs to KeyList()[i], which lets a failure name the key whose text is empty.
    for (const GameCore::LanguageItems& language : shipped.TranslationList()) {
        for (size_t i = 0; i < language.Items.size(); ++i)
            EXPECT_FALSE(language.Items[i].empty()) << shipped.KeyList()[i].key;
    }
}

}  // namespace
}  // namespace Tests
