/*
 * Checks the life of an animal's record: its JSON form, the names and skins it is given, the
 * gender variable beside it, and how the player's record is seeded, stored, restored and handed to
 * the scene. The fixture writes the assets before the engine starts. The settings entry PlayerInfo
 * holds the stored record as JSON, and several tests write or delete it directly to set up a run.
 * A second Start(true) stands for a restart that keeps the settings.
 */
#include <gtest/gtest.h>

#include <set>

#include "Engine/Json/Json.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Render/Image.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Types/Register.h"
#include "Engine/UI/Graphic.h"
#include "QuestEngine/World/Records/AllyNameGiver.h"
#include "QuestEngine/World/Records/AnimalData.h"
#include "QuestEngine/World/Records/IAnimalDataInitializer.h"
#include "QuestEngine/World/Records/PlayerInfo.h"
#include "QuestEngine/World/Records/SkinData.h"
#include "Tests/QuestEngine/World/WorldTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {

/// Takes a record and notes its name.
class RecordTaker : public Engine::Component, public QuestEngine::IAnimalDataInitializer {
public:
    void Init(std::shared_ptr<QuestEngine::AnimalData> data) override {
        _data = data;
        // The data must not be null here, since the name is read from it at once. The entry begins
        // with the entity's name, as the recorder's entries do, so that both can be compared in
        // one journal.
        Recorder::Journal().push_back(GetEntity().Name() + ":took " + data->NameText());
    }
    std::shared_ptr<QuestEngine::AnimalData> Data() const override { return _data; }

private:
    // Shares ownership of the record, which lets a test check that the very same object was handed
    // over and not a copy.
    std::shared_ptr<QuestEngine::AnimalData> _data;
};

namespace {

using QuestEngine::AnimalData;
using QuestEngine::Gender;
using QuestEngine::PlayerInfo;

// The skin's asset name, Wool, is what records store. The price of 300 is there to be replaced
// when a skin is made from a picture.
const char* playerAssets = R"(
assets:
  Name:
    StringVariable: {_value: Pip}
  Gender:
    GenderVariable: {_value: FEMALE}
  Wool:
    SkinData: {_price: 300}
)";

class RecordTest : public WorldTest {
protected:
    RecordTest() {
        // The fixture is built anew for each test, but a type is registered once per process; the
        // local static sees to that.
        static const bool registered = [] {
            Engine::Register<RecordTaker>("Tests.RecordTaker");
            return true;
        }();
        (void)registered;
        Write("Data/Player.yaml", playerAssets);
        Write("Data/PlayerInfo.yaml",
              "PlayerInfo: {_palyerName: $Data/Player/Name, _palyerGender: $Data/Player/Gender}");
    }
    std::string Stored() { return Engine().GetSettings().GetString("PlayerInfo"); }
    QuestEngine::SkinData& Wool() { return Asset<QuestEngine::SkinData>("Data/Player/Wool"); }
    QuestEngine::GenderVariable& GenderVariable() {
        return Asset<QuestEngine::GenderVariable>("Data/Player/Gender");
    }
};

TEST_F(RecordTest, RecordsKeepTheirJsonFormAndReadWhatIsMissingAsDefaults) {
    Start();
    // Taming with a skin makes it both the current one and the first one bought. FEMALE is written
    // as 0, and the last argument becomes IsChild.
    std::shared_ptr<AnimalData> tamed = AnimalData::Tame("Bo", Gender::FEMALE, &Wool(), true);
    EXPECT_EQ(
        tamed->ToJson(),
        R"({"Name":"Bo","IsTamed":true,"IsChild":true,"Gender":0,"CurrentSkin":"Wool","BoughtSkins":["Wool"]})");
    tamed->BoughtSkin(&Wool());
    EXPECT_EQ(tamed->BoughtSkins, (std::vector<std::string>{"Wool", "Wool"})) << "bought again, listed again";
    EXPECT_EQ(
        AnimalData().ToJson(),
        R"({"Name":null,"IsTamed":false,"IsChild":false,"Gender":1,"CurrentSkin":"Default","BoughtSkins":[]})");

    // The unknown key Extra is passed over, and keys that are absent keep the defaults: MALE and
    // the skin Default.
    std::shared_ptr<AnimalData> read = AnimalData::FromJson(R"({"Name":"Ann","IsTamed":true,"Extra":5})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->NameText(), "Ann");
    EXPECT_TRUE(read->IsTamed);
    EXPECT_EQ(read->Gender, Gender::MALE);
    EXPECT_EQ(read->CurrentSkinText(), "Default");
    EXPECT_EQ(AnimalData::FromJson(tamed->ToJson())->ToJson(), tamed->ToJson());

    // Empty text and a JSON null mean that there is no record and give a null pointer. Text that
    // is there but cannot be a record throws instead, so a caller has to handle both outcomes.
    EXPECT_FALSE(AnimalData::FromJson(""));
    EXPECT_FALSE(AnimalData::FromJson("null"));
    // In turn: text cut off, an array in place of an object, the gender as text, a number that is
    // no gender, and a skin that is no string.
    for (const char* damaged :
         {"{", "[1]", R"({"Gender":"MALE"})", R"({"Gender":7})", R"({"BoughtSkins":[1]})"})
        EXPECT_THROW(AnimalData::FromJson(damaged), Engine::JsonError) << damaged;
}

TEST_F(RecordTest, ASkinMadeFromAPictureIsNamedAfterItWithBlanks) {
    Start();
    std::unique_ptr<Engine::Sprite> picture = Engine::Sprite::FromImage(Engine::Sprite::White());
    // The underscores and the ampersand each become one blank, so "_&_" turns into three blanks.
    picture->SetName("Gold_&_Wool");
    QuestEngine::SkinData& skin = Wool();
    skin.Creating(picture.get());
    EXPECT_EQ(skin.Name(), "Gold   Wool");
    EXPECT_EQ(skin.Price(), 1000);
    // The skin refers to the very picture it was given; the test keeps owning it.
    EXPECT_EQ(skin.Texture(), picture.get());
}

TEST_F(RecordTest, GivenNamesNeverRepeatAtOnceAndFollowTheGender) {
    Start();
    std::string last;
    std::set<std::string> male;
    // 250 independent draws from 100 names would leave about eight unseen on average, so finding
    // all 100 means that names are not simply drawn at random each time.
    for (int i = 0; i < 250; ++i) {
        std::string name = QuestEngine::AllyNameGiver::Get(Gender::MALE);
        EXPECT_NE(name, last);
        last = name;
        male.insert(name);
    }
    EXPECT_EQ(male.size(), 100u);
    // The blank at the end belongs to the name as it is given out.
    EXPECT_TRUE(male.contains("Carter "));
    EXPECT_FALSE(male.contains(QuestEngine::AllyNameGiver::Get(Gender::FEMALE)));
    // A record made with only a gender and the child flag picks its own name, and the name has to
    // suit the gender.
    AnimalData young(Gender::FEMALE, true);
    EXPECT_TRUE(young.IsChild);
    EXPECT_FALSE(male.contains(young.NameText()));
}

TEST_F(RecordTest, GenderTextIsTakenQuietly) {
    Write("Data/Genders.yaml", R"(
assets:
  Exact:
    GenderVariable: {defaultValue: MALE}
  AnyCase:
    GenderVariable: {defaultValue: MALE, _ignoreCase: true}
)");
    Start();
    auto& exact = Asset<QuestEngine::GenderVariable>("Data/Genders/Exact");
    auto& anyCase = Asset<QuestEngine::GenderVariable>("Data/Genders/AnyCase");
    int calls = 0;
    exact.OnValueChanged.Add(&exact, [&](Gender) { ++calls; });
    struct Case {
        QuestEngine::GenderVariable& variable;
        std::string text;
        Gender expected;
    };
    for (const Case& c : std::vector<Case>{{exact, "MALE", Gender::MALE},
                                           {exact, "male", Gender::FEMALE},
                                           {exact, "1", Gender::MALE},
                                           {exact, "Wolf", Gender::FEMALE},
                                           {anyCase, "male", Gender::MALE},
                                           {anyCase, "FeMaLe", Gender::FEMALE}}) {
        // The opposite value is set first, so that the text has to change it. "Wolf" therefore
        // really turns MALE into FEMALE instead of leaving it alone.
        c.variable.SetValue(Gender::MALE == c.expected ? Gender::FEMALE : Gender::MALE);
        c.variable.SetValue(c.text);
        EXPECT_EQ(c.variable.Value(), c.expected) << c.text;
    }
    // Four rows use the variable that is listened to, with one plain write in each. From the
    // second row on that write repeats the value already held, so plain writes notify even without
    // a change.
    EXPECT_EQ(calls, 4) << "only the plain writes notify";
}

TEST_F(RecordTest, TheFirstRunSeedsTheRecordAndLaterRunsRestoreItWithTheGender) {
    Start(true);
    PlayerInfo& info = PlayerInfo::Instance();
    // With nothing stored, the record is seeded from the name and gender variables: Pip, and
    // FEMALE as 0.
    info.Load();
    EXPECT_EQ(
        info.Data()->ToJson(),
        R"({"Name":"Pip","IsTamed":false,"IsChild":false,"Gender":0,"CurrentSkin":"Default","BoughtSkins":[]})");
    // Changed in the record only, not in the gender variable; the purchase on the next line is
    // what stores it.
    info.Data()->Gender = Gender::MALE;
    info.BoughtSkin(&Wool());
    EXPECT_EQ(Stored(), info.Data()->ToJson()) << "a purchase stores the record";

    // Unlike the seeded record, the reset one counts as tamed. As it is not stored, the next run
    // has to come back with Wool and MALE.
    info.ResetDefault();
    EXPECT_TRUE(info.Data()->IsTamed);
    EXPECT_EQ(info.Data()->CurrentSkinText(), "Default");
    EXPECT_NE(Stored(), info.Data()->ToJson()) << "a reset stores nothing";

    Start(true);
    EXPECT_EQ(GenderVariable().Value(), Gender::FEMALE);
    PlayerInfo::Instance().Load();
    EXPECT_EQ(PlayerInfo::Instance().Data()->CurrentSkinText(), "Wool");
    EXPECT_EQ(GenderVariable().Value(), Gender::MALE) << "the stored record sets the gender variable";
}

// Two takers on the player, with the recorder between them, show that more than one component is
// served; the taker on the child shows how far the search goes.
const char* keeperScene = R"(
entities:
  - name: Keeper
    components:
      - PlayerInitializer:
          _playerInfo: $Data/PlayerInfo
          _playerEntity: /Player
          OnPlyerInitialized:
            - {target: "/Player:Recorder", call: Say, with: ready}
  - name: Player
    components:
      - RecordTaker: {}
      - Recorder: {}
      - RecordTaker: {}
    children:
      - name: Child
        components:
          - RecordTaker: {}
)";

TEST_F(RecordTest, TheInitializerLoadsHandsOverOnTheFirstFrameAndStores) {
    Open(keeperScene, true);
    EXPECT_TRUE(Journal().empty()) << "nothing before the first frame";
    Frames(1);
    // Both takers on the player itself get the record, the child's does not, and the event follows
    // only when they have it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Player:took Pip", "Player:took Pip", "Player:ready"}));
    EXPECT_EQ(Get<RecordTaker>("/Player").Data(), PlayerInfo::Instance().Data());

    // The key is removed first, so that an entry found afterwards can only come from disabling the
    // keeper.
    Engine().GetSettings().DeleteKey("PlayerInfo");
    At("/Keeper").SetActive(false);
    EXPECT_EQ(Stored(), PlayerInfo::Instance().Data()->ToJson()) << "disabling stores, changed or not";
    EXPECT_FALSE(Engine().GetSettings().Dirty()) << "and flushes";
}

TEST_F(RecordTest, AfterARestartTheIconShowsTheStoredGender) {
    // Both sprites use the same picture file, so the test tells them apart by their asset and not
    // by their look.
    for (const char* name : {"Male", "Female"})
        Write(std::string("Interface/") + name + ".yaml", "Sprite: {path: Interface/Dot.png}\n");
    Engine::SavePng(Engine::Image{1, 1, std::vector<uint8_t>(4, 255)}, Resources() / "Interface" / "Dot.png");
    Start(true);
    // The stored gender is MALE while the variable's asset says FEMALE, so only a record read from
    // the settings can lead to the male sprite.
    Engine().GetSettings().SetString("PlayerInfo", AnimalData("Pip", Gender::MALE, false).ToJson());
    // The added text continues the entity list of the keeper's scene, so it has to keep the same
    // indentation. No frame is run afterwards: the icon has to be right as soon as the scene is
    // open.
    Open(std::string(keeperScene) + R"(
  - name: Icon
    components:
      - Image: {}
      - GenderIcon:
          _iconImage: /Icon
          _maleSprite: $Interface/Male
          _femaleSprite: $Interface/Female
          _genderVariable: $Data/Player/Gender
)",
         true);
    EXPECT_EQ(Get<Engine::UIImage>("/Icon").GetSprite(), &Asset<Engine::Sprite>("Interface/Male"))
        << "the variable says FEMALE until the stored record is read";
}

TEST_F(RecordTest, ADamagedStoredRecordIsReportedAndTheGameGoesOn) {
    Start(true);
    Engine().GetSettings().SetString("PlayerInfo", R"({"Name":"Pip",)");
    {
        // The error is expected while the scene opens, before the first frame; the hand-over on
        // that frame still takes place, with a record that has no name.
        ExpectLogError error("stored player record is damaged");
        Open(keeperScene, true);
    }
    Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Player:took ", "Player:took ", "Player:ready"}))
        << "the record held before is handed over";
    std::shared_ptr<AnimalData> held = PlayerInfo::Instance().Data();
    // Valid JSON, but an array and not a record: it is reported like broken text, and the record
    // already held stays the same object.
    Engine().GetSettings().SetString("PlayerInfo", "[]");
    {
        ExpectLogError error("stored player record is damaged");
        PlayerInfo::Instance().Load();
    }
    EXPECT_EQ(PlayerInfo::Instance().Data(), held);
}

TEST_F(RecordTest, RecordListenersPrintTheRecordWhenDebugging) {
    Write("Data/Events.yaml", "assets:\n  Tamed:\n    GameEventAllyData: {}\n");
    Write("Data/DebugLogSettings.yaml", "DebugLogSettings: {}");
    Open(R"(
entities:
  - name: Ear
    components:
      - GameEventListenerAllyData: {Event: $Data/Events/Tamed, debug: true}
)");
    // Set up after the scene is open and before the event is raised, so it holds what the raising
    // logs; Swallow is for the expected output.
    Engine::LogCapture capture(Engine::LogCapture::Mode::Swallow);
    Asset<QuestEngine::GameEventAllyData>("Data/Events/Tamed").Raise(std::make_shared<AnimalData>("Bo"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Info, R"("Name":"Bo")"));
}

}  // namespace
}  // namespace Tests
