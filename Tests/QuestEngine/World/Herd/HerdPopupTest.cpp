/*
 * Works the herd's popups through their methods, name fields and buttons, then checks what they
 * leave in the scene, the settings and the analytics file. Run writes the whole scene as YAML and
 * has to come first in a test, because the accessors find their parts by path. A young animal made
 * by the taming controller goes through the naming popup and ends as a named record in the stored
 * herd. Both naming popups point at the one skin picker, so each has to hand it the renderer to
 * dress.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Json/Json.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Services/Analytics.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/LocalNow.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "QuestEngine/Quests/Skins/TextureSkinOnMaterialChnager.h"
#include "QuestEngine/World/Herd/Popups/AllyInfoPopup.h"
#include "QuestEngine/World/Herd/Popups/GenderAgePopup.h"
#include "QuestEngine/World/Herd/Popups/SelectSkinNameGenderPopup.h"
#include "QuestEngine/World/Records/PlayerInfo.h"
#include "Tests/QuestEngine/World/Herd/HerdTest.h"

namespace Tests {
namespace {

// A name field with its text label, and a confirm button that starts hidden.
std::string NameParts(const std::string& indent) {
    // YAML nests by column, so the indent must match the place where the caller's text breaks off.
    // Both popups pass ten spaces, two more than the children key above the inserted lines. The
    // names Field, Text and Done must stay as they are, since the popups and the input field refer
    // to them.
    return indent + "- name: Field\n" + indent + "  components: [{RectTransform: {}}, {Image: {}}, " +
           "{InputField: {textComponent: Text}}]\n" + indent +
           "  children: [{name: Text, components: [{RectTransform: {}}, {Label: {}}]}]\n" + indent +
           "- {name: Done, active: false, components: [{RectTransform: {}}]}\n";
}

/// The naming of the young, the first run's popup and the limit notice on one canvas; the skin
/// picker on /Skins and the player's animal at /Pip.
class HerdPopupTest : public HerdTest {
protected:
    void Run() {
        Write("Data/Age.yaml", "IntVariable: {_value: 12}");
        // Three kinds of reference meet in this text: a bare name such as Field is looked up below
        // the popup, a leading slash starts at the scene's root, and a dollar sign names an asset.
        // The raw string is cut after each children key so that NameParts can be put in between.
        OpenHerd(Animal("Bo", {3, 0, 3}) + R"(
  - name: Skins
    components: [{TextureSkinOnMaterialChnager: {}}]
  - name: Pip
    children: [{name: Body, components: [{MeshRenderer: {}}]}]
  - name: Ui
    components: [{Canvas: {}}]
    children:
      - name: Naming
        components:
          - RectTransform: {}
          - SelectSkinNameGenderPopup:
              _name: Field
              _done: Done
              _skinChanger: /Skins
              _cameraParent: $Data/Herd/Camera
              _onNameChoosed: [{target: $Data/Herd/Info, call: AddAlly}]
        children:
)" + NameParts("          ") +
                     R"(          - name: Girl
            components:
              - RectTransform: {}
              - Button: {onClick: [{target: "..:SelectSkinNameGenderPopup", call: Gender, with: FEMALE}]}
      - name: FirstRun
        components:
          - RectTransform: {}
          - GenderAgePopup:
              _name: Field
              _skinChanger: /Skins
              _done: Done
              _playerRenderer: /Pip/Body
              _playerInfo: $Data/PlayerInfo
              _years: $Data/Age
        children:
)" + NameParts("          ") +
                     R"(      - name: Info
        components: [{RectTransform: {}}, {AllyInfoPopup: {_infoText: Window/Text, popupAnimation: Window}}]
        children:
          - {name: Back, active: false, components: [{RectTransform: {}}, {Image: {}}]}
          - name: Window
            components: [{RectTransform: {}}, {PopupAnimationTween: {_back: ../Back}}]
            children: [{name: Text, components: [{RectTransform: {}}, {Label: {}}]}]
)",
                 true);
        Frames(1);
    }
    QuestEngine::SelectSkinNameGenderPopup& Naming() {
        return Get<QuestEngine::SelectSkinNameGenderPopup>("/Ui/Naming");
    }
    QuestEngine::GenderAgePopup& FirstRun() { return Get<QuestEngine::GenderAgePopup>("/Ui/FirstRun"); }
    QuestEngine::TextureSkinOnMaterialChnager& Picker() {
        return Get<QuestEngine::TextureSkinOnMaterialChnager>("/Skins");
    }
    Engine::InputField& Field(const std::string& popup) {
        return Get<Engine::InputField>("/Ui/" + popup + "/Field");
    }
    /// Whether the confirm button shows, and the colour of the typed text.
    std::string Check(const std::string& popup) {
        const Engine::Color colour = Get<Engine::Label>("/Ui/" + popup + "/Field/Text").GetColor();
        return std::string(At("/Ui/" + popup + "/Done").ActiveSelf() ? "shown " : "hidden ") +
               (colour == Engine::Color::White ? "white"
                : colour == Engine::Color::Red ? "red"
                                               : "other");
    }
    /// A young one of Bo's, made by the taming controller.
    Engine::Entity& Young() {
        // The order matters: Bo gets a record, the controller is told which animal it deals with,
        // that animal is tamed, and only then can it have a young one. The new entity is found at
        // the root under the name of its template.
        Ally("/Bo").Init(std::make_shared<QuestEngine::AnimalData>("Bo", QuestEngine::Gender::MALE, false));
        Controller().OnAllyDetected(&At("/Bo"));
        Controller().TryMakeTame();
        Controller().TryMakeChild();
        return At("/Cria");
    }
};

TEST_F(HerdPopupTest, ANameNeedsALetterBeforeItCanBeConfirmed) {
    Run();
    // One letter is enough, so "Bo2" passes while digits, blanks and the empty text do not. The
    // fifth name consists of bytes outside ASCII, which do not count as letters. Each expected
    // text has the form that Check returns.
    struct Case {
        const char* name;
        const char* check;
    } cases[] = {{"Bo2", "shown white"},
                 {"123", "hidden red"},
                 {"   ", "hidden red"},
                 {"", "hidden red"},
                 {"\xc3\x89\xc3\xa9", "hidden red"},
                 {"x", "shown white"}};
    for (const char* popup : {"Naming", "FirstRun"}) {
        for (const Case& c : cases) {
            Field(popup).SetText(c.name);
            EXPECT_EQ(Check(popup), c.check) << popup << " '" << c.name << "'";
        }
    }
    // The loop ended on "x", which left the button shown and the text white. Had the closed popup
    // still listened, "123" would have turned that into "hidden red".
    At("/Ui/Naming").SetActive(false);
    Field("Naming").SetText("123");
    EXPECT_EQ(Check("Naming"), "shown white") << "a closed popup does not listen";
}

TEST_F(HerdPopupTest, ANamedYoungOneIsTamedInItsSkinAndCountedIntoTheStoredHerd) {
    Run();
    Engine::Entity& young = Young();
    Naming().OnTryMakeChild(&young);
    EXPECT_TRUE(At("/Cria/Pivot/Camera").ActiveSelf()) << "the preview shows the young one";
    // The pivot is passed on through a shared variable asset, the one the scene gives the popup as
    // its camera parent.
    EXPECT_EQ(Asset<GameCore::TransformVariable>("Data/Herd/Camera").Value().Get(),
              &At("/Cria/Pivot").GetTransform());
    EXPECT_EQ(Picker().Material(), &Get<Engine::MeshRenderer>("/Cria/Body")) << "the picker dresses it alone";

    // Pressing the button tests the wiring in the scene, where the click calls Gender with FEMALE,
    // and not just the method.
    Get<Engine::Button>("/Ui/Naming/Girl").Press();
    EXPECT_EQ(Naming().GetGender(), QuestEngine::Gender::FEMALE);
    Naming().GenerateRandomName();
    EXPECT_EQ(Check("Naming"), "shown white") << "a drawn name is a valid one";
    // Replaces the drawn name with a fixed one, so that the stored text can be compared whole.
    Field("Naming").SetText("Bella");
    Picker().Next();
    // Drops the events heard while Bo was tamed and the young one made, so that the later Take
    // returns only what Done raised.
    Take();
    Naming().Done();
    // Gender 0 is FEMALE, from the button pressed above. The picked skin is stored both as the
    // current one and as the only one bought.
    EXPECT_EQ(
        Ally("/Cria").Data()->ToJson(),
        R"({"Name":"Bella","IsTamed":true,"IsChild":true,"Gender":0,"CurrentSkin":"Gold","BoughtSkins":["Gold"]})");
    EXPECT_FALSE(At("/Cria/Pivot/Camera").ActiveSelf());
    EXPECT_EQ(Get<Engine::Label>("/Cria/Dashboard/Name").Text(), "Bella");
    EXPECT_EQ(Get<Engine::UIImage>("/Cria/Dashboard/Age").GetSprite(),
              &Asset<Engine::Sprite>("Data/Herd/Young"));
    EXPECT_EQ(Get<Engine::UIImage>("/Cria/Dashboard/Gender").GetSprite(),
              &Asset<Engine::Sprite>("Data/Herd/Female"));
    EXPECT_EQ(Take(), Strings{"ChildAdded:heard"});

    // Nothing between Done and this point asks for a save, so the herd and its count must already
    // be in the settings for the next run to find them.
    Crash();
    Start(true);
    Info().Load();
    // The plus marks a young record, and the names stand in the order they were added.
    EXPECT_EQ(StoredNames(), "Bo Bella+") << "the name is stored with the count it takes";
    EXPECT_EQ(Number("Children").Value(), 1);

    // A gender text that names none is refused.
    Run();
    // The text is accepted here and refused only when it is read as a gender. The spelling has to
    // match exactly: the scene uses capitals, as in FEMALE.
    Naming().SetGenderText("Male");
    EXPECT_THROW(Naming().GetGender(), std::invalid_argument);
}

TEST_F(HerdPopupTest, TheFirstRunTellsAnalyticsWhoPlaysAndStoresThePlayerTamedInTheFirstSkin) {
    Run();
    FirstRun().SetPlayerMaterialToSkinChanger();
    EXPECT_EQ(Picker().Material(), &Get<Engine::MeshRenderer>("/Pip/Body"));
    FirstRun().GenerateRandomName();
    EXPECT_EQ(Check("FirstRun"), "shown white");
    Picker().Next();

    // The capture starts right before OnStart and stays alive through the log checks below.
    Engine::LogCapture log;
    FirstRun().OnStart();
    // Twelve is the value Run writes to Data/Age.yaml. In the year 2030, for example, the expected
    // birth year would be 2018.
    const int birthYear = GameCore::LocalNow().Year() - 12;
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "gender : Male"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "birthYear : " + std::to_string(birthYear)));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "_skinChanger.CurrentSkin : Gold"));
    std::string line;
    // The file holds one JSON object to a line and may hold other events as well, so the loop
    // stops with the first line that mentions First Skin still in the variable.
    for (std::ifstream file(Engine::Analytics::File()); std::getline(file, line);)
        if (line.find("First Skin") != std::string::npos) break;
    const Engine::Json sent = Engine::Json::Parse(line);
    // The gender is sent in two spellings, MALE among the event's parameters and Male beside them,
    // and the birth year also appears in both places.
    EXPECT_EQ(sent["parameters"].Dump(),
              R"({"Name":"Gold","Gender":"MALE","BurthYear":)" + std::to_string(birthYear) + "}");
    EXPECT_EQ(sent["gender"].AsString(), "Male");
    EXPECT_EQ(sent["birthYear"].AsInt(), birthYear);
    EXPECT_EQ(
        Engine().GetSettings().GetString("PlayerInfo"),
        R"({"Name":"Pip","IsTamed":true,"IsChild":false,"Gender":1,"CurrentSkin":"Gold","BoughtSkins":["Gold"]})");
}

TEST_F(HerdPopupTest, TheLimitNoticeSaysWhichLevelItTakesOrThatTheSlotsAreFull) {
    Run();
    auto& popup = Get<QuestEngine::AllyInfoPopup>("/Ui/Info");
    // Each row pairs a call with the exact text it must show. The level handed in goes into the
    // sentence, so 3 gives "3 level".
    struct Case {
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {[&] { popup.OnCantAddAlly(3); }, "from add new ally you are need 3 level"},
        {[&] { popup.OnCantAddChild(2); }, "from add new child you are need 2 level"},
        {[&] { popup.OnLimitAllyCount(); }, "no more allies can be added."},
        {[&] { popup.OnLimitChildCount(); }, "no more childs can be added."},
    };
    for (const Case& c : cases) {
        // Hides the backdrop before each call. Left active by the row before, it would let the
        // later rows pass even if the popup did not open.
        At("/Ui/Info/Back").SetActive(false);
        c.call();
        EXPECT_EQ(Get<Engine::Label>("/Ui/Info/Window/Text").Text(), c.text);
        EXPECT_TRUE(At("/Ui/Info/Back").ActiveSelf()) << "opened: " << c.text;
    }
}

}  // namespace
}  // namespace Tests
