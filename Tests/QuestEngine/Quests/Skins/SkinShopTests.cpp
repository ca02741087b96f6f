/*
 * Tests a skin shop in which a player picks one of their tamed animals, tries skins on it, buys
 * them and puts them on. Each animal carries a record of its worn and bought skins; the shop
 * changes the picture on the renderer while trying on, and the record when buying or applying. Run
 * builds the player, a herd and the shop from text, Tame gives a herd animal its record, and only
 * then should the shop be opened. The tests read the result back as short strings made from
 * labels, active entities, layers and textures, and check the settings and analytics for what was
 * stored and reported.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Json/Json.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Services/Analytics.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/PointerEvents.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/Quests/Skins/AnimalSkinSetter.h"
#include "QuestEngine/Quests/Skins/SkinCamerarotationView.h"
#include "QuestEngine/Quests/Skins/SkinHelpers.h"
#include "QuestEngine/Quests/Skins/SkinsDataCollection.h"
#include "QuestEngine/Quests/Skins/SkinsPopup.h"
#include "QuestEngine/Quests/Skins/TextureSkinOnMaterialChnager.h"
#include "QuestEngine/World/Herd/Taming/AllyInfo.h"
#include "QuestEngine/World/Records/PlayerInfo.h"
#include "Tests/QuestEngine/World/WorldTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using QuestEngine::AnimalData;
using QuestEngine::AnimalSkinSetter;
using QuestEngine::Gender;
using Strings = std::vector<std::string>;

// Three skins of different prices, each its own one-colour picture; a female player named Pip.
const char* skinAssets = R"(assets:
  Coins: {IntVariable: {isSavable: true, defaultValue: 100}}
  Pivot: {TransformVariable: {}}
  Name: {StringVariable: {_value: Pip}}
  Gender: {GenderVariable: {_value: FEMALE}}
  Plain: {SkinData: {_texture: $Skins/Plain, _price: 0}}
  Gold: {SkinData: {_texture: $Skins/Gold, _price: 1000}}
  Spots: {SkinData: {_texture: $Skins/Spots, _price: 300}}
  Level: {IntVariable: {_value: 1}}
  Allies: {IntVariable: {isSavable: true}}
  Young: {IntVariable: {isSavable: true}}
  Herd: {AllyInfo: {_playerLevel: $Data/Skins/Level, _allyCount: $Data/Skins/Allies, _childCount: $Data/Skins/Young}}
)";

// Each skin gets a colour of its own and thus a picture of its own, which is how Wearing tells the
// skins apart.
std::string Picture(const std::string& colour) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4" fill=")" +
           colour + R"("/></svg>)";
}

// An animal with its renderer and its preview camera under a pivot.
std::string Animal(const std::string& name, const std::string& extra = "") {
    // `extra` is placed inside the component list, so it must be component lines indented by six
    // spaces and end with a newline. The camera starts inactive, so one found active was switched
    // on by the shop.
    return "  - name: " + name + R"(
    components:
      - AnimalSkinSetter: {_cameraEntity: Pivot/Camera, _renderer: Body}
)" + extra +
           R"(    children:
      - {name: Body, components: [{MeshRenderer: {}}]}
      - name: Pivot
        children: [{name: Camera, active: false}]
)";
}

// Makes one child line for the shop; without components it is a bare entity, which is enough for a
// button that is merely shown or hidden.
std::string Entity(const std::string& name, const std::string& components = "") {
    return "      - {name: " + name + ", components: [" + components + "]}\n";
}

// The text stops at `children:`, so the lines from Entity must follow it directly. Names such as
// Buy refer to those children, while the player's renderer is given by its full path.
const char* shopEntity = R"(  - name: Shop
    components:
      - SkinsPopup:
          _buyButton: Buy
          _applyButtonEntity: Apply
          _choosedIconEntity: Worn
          _prevButtonEntity: Prev
          _nextButtonEntity: Next
          _playerRendererEntity: /Pip/Body
          _nameCharancter: Name
          _price: Price
          _camerarotationView: View
          _money: $Data/Skins/Coins
          _playerInfo: $Data/PlayerInfo
          _allyInfo: $Data/Skins/Herd
          _onNotEnoughMonet: [{target: /Ears:Recorder, call: TakeInt}]
          OnSkinBought: [{target: /Ears:Recorder, call: Say, with: bought}]
    children:
)";

class SkinShopTest : public WorldTest {
protected:
    SkinShopTest() {
        Write("Data/Skins.yaml", skinAssets);
        Write("Data/PlayerInfo.yaml",
              "PlayerInfo: {_palyerName: $Data/Skins/Name, _palyerGender: $Data/Skins/Gender}");
        // The order of this list is the order of the shop: Plain, Gold, Spots. The tests count on
        // it, for instance when stepping back from Plain arrives at Spots.
        Write("Data/SkinsDataCollection.yaml",
              "SkinsDataCollection: {_skins: [$Data/Skins/Plain, $Data/Skins/Gold, $Data/Skins/Spots], "
              "_playerInfo: $Data/PlayerInfo}");
        // Each skin's picture takes two files: the SVG itself and a sprite asset that points to
        // it, which `$Skins/Plain` and its like refer to.
        for (const auto& [name, colour] :
             {std::pair{"Plain", "#f0e6d2"}, {"Gold", "#e0a030"}, {"Spots", "#604030"}}) {
            Write(std::string("Skins/") + name + ".svg", Picture(colour));
            Write(std::string("Skins/") + name + ".yaml",
                  std::string("Engine.Sprite: {path: Skins/") + name + ".svg}");
        }
    }

    /// The player Pip, the tamed Bo, a wild animal and the shop. The player's record comes from the
    /// player's initializer; a fresh one is reset so that it is tamed and owns the first skin.
    void Run(const std::string& herd = Animal("Bo") + Animal("Wild")) {
        // The parts are joined by indentation alone. `herd` has to hold whole entities at the top
        // level, and nothing may come between shopEntity and its children. Pip stands before the
        // herd, and the shop lists the animals in that order as well.
        Open(
            "entities:\n  - {name: Ears, components: [{Recorder: {}}]}\n" +
                Animal("Pip",
                       "      - PlayerInitializer: {_playerInfo: $Data/PlayerInfo, _playerEntity: .}\n") +
                herd + shopEntity + Entity("Buy") + Entity("Apply") + Entity("Worn") + Entity("Prev") +
                Entity("Next") + Entity("Name", "{RectTransform: {}}, {Label: {}}") +
                Entity("Price", "{RectTransform: {}}, {Label: {}}") +
                Entity("View", "{RectTransform: {}}, {SkinCamerarotationView: {_target: $Data/Skins/Pivot}}"),
            true);
        Frames(1);
        // A record that is already tamed is left as it is, so a reset does not wipe the skins it
        // holds.
        if (!Player().IsTamed) QuestEngine::SkinsDataCollection::Instance().ResetDefault();
    }
    // The given skin becomes both the worn one and the first bought one. The animal is male,
    // unlike Pip, which lets the purchase report show whose gender it carries.
    void Tame(const std::string& path, const std::string& name, const std::string& skin) {
        Setter(path).Init(AnimalData::Tame(name, Gender::MALE, &Skin(skin), false));
    }

    // Dereferences the record without a check, so it may be called only once a scene with the
    // player's initializer has run or the record has been loaded.
    AnimalData& Player() { return *QuestEngine::PlayerInfo::Instance().Data(); }
    QuestEngine::SkinData& Skin(const std::string& name) {
        return Asset<QuestEngine::SkinData>("Data/Skins/" + name);
    }
    GameCore::IntVariable& Coins() { return Asset<GameCore::IntVariable>("Data/Skins/Coins"); }
    QuestEngine::SkinsPopup& Shop() { return Get<QuestEngine::SkinsPopup>("/Shop"); }
    AnimalSkinSetter& Setter(const std::string& path) { return Get<AnimalSkinSetter>(path); }

    /// The skin an animal shows, by the picture on its renderer.
    std::string Wearing(const std::string& animal) {
        // Looks at the renderer's material and not at the record, because trying a skin on changes
        // the first without the second.
        const auto& texture = Get<Engine::MeshRenderer>(animal + "/Body").GetMaterial().texture;
        for (const char* name : {"Plain", "Gold", "Spots"})
            if (QuestEngine::PictureOf(Skin(name)) == texture) return name;
        // Two different words for the failing cases let a failed check tell a wrong picture from a
        // missing one.
        return texture ? "another picture" : "no picture";
    }
    bool Shown(const std::string& path) { return At(path).ActiveSelf(); }
    /// What the shop shows: the animal, the price and the buttons that are on.
    std::string View() {
        // Gives for example "Pip 1000 Buy Prev Next". Buttons that are off are left out, so
        // comparing the whole string also checks that nothing else is shown.
        std::string view =
            Get<Engine::Label>("/Shop/Name").Text() + " " + Get<Engine::Label>("/Shop/Price").Text();
        for (const char* button : {"Buy", "Apply", "Worn", "Prev", "Next"})
            if (Shown(std::string("/Shop/") + button)) view += std::string(" ") + button;
        return view;
    }
    /// Which animals' preview cameras are on, and the layer of each animal's body.
    std::string Previews(const Strings& animals) {
        // Gives for example "Pip+9 Bo-0 ": plus for a camera that is on, minus for one that is
        // off, then the layer. A space follows each animal, so the expected strings end in one.
        std::string text;
        for (const std::string& animal : animals)
            text += animal + (Shown("/" + animal + "/Pivot/Camera") ? "+" : "-") +
                    std::to_string(At("/" + animal + "/Body").Layer()) + " ";
        return text;
    }
    Strings Purchases() {
        // Collects the parameters of the skin purchases in the order they were written and passes
        // over other events.
        Strings lines;
        std::ifstream file(Engine::Analytics::File());
        for (std::string line; std::getline(file, line);) {
            const Engine::Json json = Engine::Json::Parse(line);
            if (json["event"].AsString() == "On Skin Buyed") lines.push_back(json["parameters"].Dump());
        }
        return lines;
    }
    Strings Take() { return std::exchange(Journal(), {}); }

    LogGuard guard;
};

TEST_F(SkinShopTest, AResetPlayerOwnsAndWearsTheFirstSkinAndIsStored) {
    Run();
    auto& collection = QuestEngine::SkinsDataCollection::Instance();
    // Gender is stored as a number, 0 for Pip's FEMALE and 1 for a male such as Bo below.
    EXPECT_EQ(
        Player().ToJson(),
        R"({"Name":"Pip","IsTamed":true,"IsChild":false,"Gender":0,"CurrentSkin":"Plain","BoughtSkins":["Plain"]})");
    EXPECT_EQ(Engine().GetSettings().GetString("PlayerInfo"), Player().ToJson());
    EXPECT_EQ(collection.CurrentTexture(), QuestEngine::PictureOf(Skin("Plain")));
    // Compares addresses: the setter and the player's record holder must share one object, or a
    // skin bought through one would not be seen by the other.
    EXPECT_EQ(Setter("/Pip").Data().get(), &Player()) << "the shop and the record holder share the record";
}

TEST_F(SkinShopTest, AnAnimalWearsTheSkinItsRecordNamesOrElseTheFirst) {
    Run();
    Tame("/Bo", "Bo", "Spots");
    EXPECT_EQ(Wearing("/Bo"), "Spots");
    EXPECT_EQ(Wearing("/Pip"), "Plain") << "each animal has a material of its own";
    auto lost = std::make_shared<AnimalData>("Lost");
    lost->CurrentSkin = "Stripes";  // no skin of the game
    Setter("/Wild").Init(lost);
    EXPECT_EQ(Wearing("/Wild"), "Plain");

    // One call appends the skin to the bought list, makes it the current one and changes the
    // picture.
    Setter("/Bo").BoughtSkin(&Skin("Gold"));
    EXPECT_EQ(Wearing("/Bo"), "Gold");
    EXPECT_EQ(
        Setter("/Bo").Data()->ToJson(),
        R"({"Name":"Bo","IsTamed":true,"IsChild":false,"Gender":1,"CurrentSkin":"Gold","BoughtSkins":["Spots","Gold"]})");
}

TEST_F(SkinShopTest, TheShopListsTheTamedAnimalsAndTriesEverySkinOnTheChosenOne) {
    Run();
    Tame("/Bo", "Bo", "Spots");
    Shop().Open();
    // One of three states is shown for the skin in view: Buy when it is not owned, Apply when it
    // is owned but not worn, and Worn when the record names it. Plain costs 0 and is worn after
    // the reset.
    EXPECT_EQ(View(), "Pip 0 Worn Prev Next");
    // Only the chosen animal has its camera on and its body on the preview layer, 9 here.
    EXPECT_EQ(Previews({"Pip", "Bo", "Wild"}), "Pip+9 Bo-0 Wild-0 ");
    EXPECT_EQ(Get<QuestEngine::SkinCamerarotationView>("/Shop/View").Target(),
              &At("/Pip/Pivot").GetTransform());

    Shop().SwitchToPrevSkin();  // from the first to the last
    EXPECT_EQ(View(), "Pip 300 Buy Prev Next");
    EXPECT_EQ(Wearing("/Pip"), "Spots");
    EXPECT_EQ(Player().CurrentSkinText(), "Plain") << "trying on changes no record";
    Shop().SwitchToNextSkin();  // from the last to the first
    EXPECT_EQ(View(), "Pip 0 Worn Prev Next");
    // Leaves Pip trying on Gold, which the checks after the switch to Bo rely on.
    Shop().SwitchToNextSkin();
    EXPECT_EQ(View(), "Pip 1000 Buy Prev Next");

    Shop().SwitchToNextCharacter();
    EXPECT_EQ(View(), "Bo 300 Worn Prev Next") << "the shop starts at the skin Bo wears";
    EXPECT_EQ(Previews({"Pip", "Bo"}), "Pip-0 Bo+9 ");
    EXPECT_EQ(Get<QuestEngine::SkinCamerarotationView>("/Shop/View").Target(),
              &At("/Bo/Pivot").GetTransform());
    EXPECT_EQ(Wearing("/Pip"), "Gold") << "the animal left behind keeps its try-on until the shop closes";
    // Bo starts at Spots, the last skin, so one step back is Gold.
    Shop().SwitchToPrevSkin();
    EXPECT_EQ(Wearing("/Bo"), "Gold");

    // Closing undoes the try-ons of both animals, each going back to the skin its own record
    // names.
    Shop().OnClose();
    EXPECT_EQ(Wearing("/Pip"), "Plain");
    EXPECT_EQ(Wearing("/Bo"), "Spots");
    EXPECT_EQ(Previews({"Pip", "Bo"}), "Pip-9 Bo-0 ") << "the player goes back to the preview layer";

    // The chosen animal is kept for the next opening; the wild one is never listed, so the next
    // animal after Bo is the player again, and the one before the player is Bo.
    Shop().Open();
    EXPECT_EQ(View(), "Bo 300 Worn Prev Next");
    Shop().SwitchToNextCharacter();
    EXPECT_EQ(View(), "Pip 0 Worn Prev Next");
    Shop().SwitchToPrevCharacter();
    EXPECT_EQ(View(), "Bo 300 Worn Prev Next");
    EXPECT_EQ(Previews({"Pip", "Bo", "Wild"}), "Pip-0 Bo+9 Wild-0 ");
}

TEST_F(SkinShopTest, BuyingPaysPutsTheSkinOnAndReportsThePlayersGender) {
    Run();
    Tame("/Bo", "Bo", "Plain");  // a male herd member
    Shop().Open();
    Shop().SwitchToNextCharacter();
    Shop().SwitchToNextSkin();  // Gold, at 1000
    Take();

    Coins().SetValue(200);
    Shop().Buy();
    // 1000 - 200 = 800 coins are missing, and that shortfall is what the event carries.
    EXPECT_EQ(Take(), (Strings{"Ears:800"}));
    EXPECT_EQ(Coins().Value(), 200);
    EXPECT_EQ(View(), "Bo 1000 Buy Prev Next");
    // A refused purchase leaves the balance and the record alone; the skin stays in view as a
    // try-on.
    EXPECT_EQ(Setter("/Bo").Data()->BoughtSkins, (Strings{"Plain"}));

    Coins().SetValue(1000);  // exactly enough
    Shop().Buy();
    EXPECT_EQ(Take(), (Strings{"Ears:bought"}));
    EXPECT_EQ(Coins().Value(), 0);
    EXPECT_EQ(Engine().GetSettings().GetInt("Coins"), 0) << "the coins are stored at once";
    EXPECT_EQ(View(), "Bo 1000 Worn Prev Next") << "a bought skin is the worn one";
    EXPECT_EQ(Setter("/Bo").Data()->CurrentSkinText(), "Gold");
    EXPECT_EQ(Setter("/Bo").Data()->BoughtSkins, (Strings{"Plain", "Gold"}));
    // The gender is the player's, though the skin went to the male Bo. There is a single line
    // because the refused attempt was not reported.
    EXPECT_EQ(Purchases(), (Strings{R"({"Name":"Gold","Gender":"FEMALE"})"}));

    // Putting an owned skin back on.
    Shop().SwitchToPrevSkin();
    // Plain is still among Bo's bought skins but Gold is worn, so the shop offers to apply it and
    // asks no coins.
    EXPECT_EQ(View(), "Bo 0 Apply Prev Next");
    Shop().Apply();
    EXPECT_EQ(View(), "Bo 0 Worn Prev Next");
    EXPECT_EQ(Setter("/Bo").Data()->CurrentSkinText(), "Plain");

    // Closing stores the player's record; the herd stores its own.
    Shop().SwitchToNextCharacter();
    Shop().SwitchToNextSkin();
    Coins().SetValue(1000);
    Shop().Buy();
    Shop().OnClose();
    EXPECT_EQ(Wearing("/Pip"), "Gold");
    EXPECT_EQ(Wearing("/Bo"), "Plain");
    EXPECT_EQ(Engine().GetSettings().GetString("PlayerInfo"), Player().ToJson());
    EXPECT_EQ(Player().CurrentSkinText(), "Gold");
}

TEST_F(SkinShopTest, APaymentIsStoredWithTheSkinItBoughtForThePlayerAndForTheHerd) {
    Run();
    Tame("/Bo", "Bo", "Plain");
    // The herd asset has to hold Bo's record, since that asset is where it is stored and later
    // loaded from.
    Asset<QuestEngine::AllyInfo>("Data/Skins/Herd").AddAlly(Setter("/Bo").Data());
    // Just enough for Gold at 1000 and Spots at 300, so a stored balance of 0 proves that both
    // payments were written.
    Coins().SetValue(1300);
    Shop().Open();
    Shop().SwitchToNextSkin();
    Shop().Buy();  // Gold for Pip
    Shop().SwitchToNextCharacter();
    // Bo wears Plain, the first skin, so stepping back wraps round to Spots.
    Shop().SwitchToPrevSkin();
    Shop().Buy();  // Spots for Bo

    Crash();  // before the shop closes
    Start(true);
    EXPECT_EQ(Coins().Value(), 0);
    // The records are loaded by hand from what was stored, as no Run follows the restart in this
    // test.
    QuestEngine::PlayerInfo::Instance().Load();
    EXPECT_EQ(Player().BoughtSkins, (Strings{"Plain", "Gold"}));
    auto& herd = Asset<QuestEngine::AllyInfo>("Data/Skins/Herd");
    herd.Load();
    ASSERT_EQ(herd.TamedAllies().size(), 1u);
    EXPECT_EQ(herd.TamedAllies()[0]->BoughtSkins, (Strings{"Plain", "Spots"}));
}

TEST_F(SkinShopTest, AShopForThePlayerAloneHidesTheAnimalButtonsAndStartsAtAKnownSkin) {
    Run(Animal("Wild"));
    Player().CurrentSkin = "Stripes";  // a skin the game no longer has
    Shop().OnClose();                  // never opened: nothing happens
    // Layer 0 shows that the close did nothing: after a real one the player is on the preview
    // layer, as "Pip-9" in the test above.
    EXPECT_EQ(Previews({"Pip"}), "Pip-0 ");

    Shop().Open();
    // Plain is owned since the reset, but the record names Stripes, hence Apply and not Worn. Prev
    // and Next are missing because they switch animals; skins can still be switched.
    EXPECT_EQ(View(), "Pip 0 Apply") << "the first skin, owned and not worn";
    EXPECT_TRUE(Shop().OnlyOneCharacter());
    Shop().SwitchToNextCharacter();
    EXPECT_EQ(View(), "Pip 0 Apply");
    EXPECT_EQ(Previews({"Pip"}), "Pip+9 ");
    Shop().SwitchToNextSkin();
    Shop().OnClose();
    EXPECT_EQ(Wearing("/Pip"), "Plain") << "an unknown skin is put back as the first";
}

TEST_F(SkinShopTest, AnimalsThatLeaveTheHerdAreLeftOutOfTheShop) {
    Run(Animal("Bo") + Animal("Mo"));
    Tame("/Bo", "Bo", "Gold");
    Tame("/Mo", "Mo", "Spots");
    Shop().Open();
    // The list is Pip, Bo, Mo, so stepping back from the player wraps round to Mo.
    Shop().SwitchToPrevCharacter();
    EXPECT_EQ(View(), "Mo 300 Worn Prev Next");
    Shop().OnClose();

    At("/Mo").SetActive(false);
    Shop().Open();
    // The animal chosen last time is inactive now, so the shop falls back to the player.
    EXPECT_EQ(View(), "Pip 0 Worn Prev Next");
    EXPECT_EQ(Previews({"Pip", "Bo"}), "Pip+9 Bo-0 ");

    // One that is gone while the shop is open is passed over when it closes.
    Shop().SwitchToNextSkin();
    Shop().SwitchToNextCharacter();
    Engine().DestroyNow(At("/Bo"));
    // The changed name makes the stored text out of date, so the comparison after closing holds
    // only if the record was written again.
    Player().Name = "Pippa";
    Shop().OnClose();
    EXPECT_EQ(Wearing("/Pip"), "Plain");
    EXPECT_EQ(Engine().GetSettings().GetString("PlayerInfo"), Player().ToJson());
}

TEST_F(SkinShopTest, DraggingTurnsThePreviewAboutItsOwnUpAxis) {
    Run();
    auto& view = Get<QuestEngine::SkinCamerarotationView>("/Shop/View");
    Engine::Transform& pivot = At("/Pip/Pivot").GetTransform();
    // Tilting the pivot sets its own up axis apart from the world's; upright, a turn about either
    // one would look the same.
    pivot.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));  // lying on its side
    Shop().Open();

    Engine::PointerEventData event;
    event.delta = {3, 50};
    view.Drag(event);  // not dragging yet
    event.dragging = true;
    view.Drag(event);  // 3 pixels at 10 degrees each
    // The turn stands on the right of the product, which makes it a turn about the pivot's own
    // axis. It is 3 x 10 = 30 degrees: the first call adds nothing and the vertical 50 pixels are
    // ignored.
    const glm::quat expected = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    EXPECT_NEAR(glm::dot(pivot.LocalRotation(), expected), 1.0f, 1e-5f);
}

TEST_F(SkinShopTest, ThePickerGoesRoundEverySkinOnItsMaterial) {
    Run();
    // Added at run time, the component has no material yet, so one is handed to it before the
    // first step.
    auto& picker = *At("/Wild").AddComponent<QuestEngine::TextureSkinOnMaterialChnager>();
    picker.SetMaterial(&Get<Engine::MeshRenderer>("/Wild/Body"));
    picker.Prev();
    // The picker starts at the first skin, so one step back wraps round to the last. The two steps
    // forward below pass Plain and reach Gold.
    EXPECT_EQ(picker.CurrentSkin(), &Skin("Spots"));
    EXPECT_EQ(Wearing("/Wild"), "Spots");
    picker.Next();
    picker.Next();
    EXPECT_EQ(picker.CurrentSkin(), &Skin("Gold"));
    EXPECT_EQ(Wearing("/Wild"), "Gold");
    EXPECT_EQ(Wearing("/Pip"), "Plain");
}

}  // namespace
}  // namespace Tests
