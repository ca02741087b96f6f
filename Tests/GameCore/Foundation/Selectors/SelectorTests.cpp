/*
 * Checks selectors, which map keys to data from an authored list of pairs, both as assets and as a
 * component on an entity. The fixture writes and loads them all, and the tests look keys up
 * directly or fire a Probe whose wires invoke them. Entries with wires increase the Hits counter,
 * so its value tells how many keys were found. What is tested above all is how the lookup
 * dictionary and the authored list may drift apart, and when they are brought together again.
 */
#include <gtest/gtest.h>

#include "GameCore/Foundation/Selectors/Selectors.h"
#include "GameCore/Foundation/Selectors/StringStringSelector.h"
#include "GameCore/Foundation/Selectors/StringWiredEventSelector.h"
#include "GameCore/Foundation/Selectors/Vector2ActionSelector.h"
#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class SelectorTest : public EngineTest {
protected:
    SelectorTest() {
        RegisterProbeTypes();
        Write("Data/Keys.yaml", R"(
assets:
  Hits: {Counter: {}}
  Names:
    StringStringSelector:
      datas: [{type: fox, data: Fox}, {type: owl, data: Owl}]
  Moves:
    Vector2ActionSelector:
      datas:
        - {type: [1, 0], data: [{target: $Data/Keys/Hits, call: Increment}]}
  All:
    Selectors: {selectors: [$Data/Keys/Names, $Data/Keys/Moves]}
)");
        // The Probe fires its wires in this order: a listed vector, an unlisted one, the
        // component's key, then Init on All, which covers both selector assets.
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Pad
    components:
      - StringWiredEventSelector:
          datas:
            - {type: jump, data: [{target: $Data/Keys/Hits, call: Increment}]}
      - Probe:
          onFire:
            - {target: $Data/Keys/Moves, call: Invoke, with: [1, 0]}
            - {target: $Data/Keys/Moves, call: Invoke, with: [0, 1]}
            - {target: ".:StringWiredEventSelector", call: Invoke, with: jump}
            - {target: $Data/Keys/All, call: Init}
)");
        Start().LoadScene("Main");
        // Has to follow Start, and points at the loaded asset itself, so changes made by a test
        // are seen by the wiring too.
        names = &Engine().Assets().Load<GameCore::StringStringSelector>("Data/Keys/Names");
    }
    int Hits() { return Engine().Assets().Load<Counter>("Data/Keys/Hits").value; }
    Engine::Entity& Pad() { return *Engine().ActiveScene().Find("/Pad"); }

    GameCore::StringStringSelector* names = nullptr;
};

// Add and Set change what lookups return, but Keys and Values still show the authored pairs:
// "bear" is missing there and "fox" keeps "Fox". Add refuses a key that is already present, while
// Set overwrites it.
TEST_F(SelectorTest, LooksUpAuthoredPairsAndKeepsAdditionsOutOfTheList) {
    EXPECT_EQ(names->GetData("owl"), "Owl");
    EXPECT_EQ((*names)["fox"], "Fox");
    EXPECT_EQ(names->GetData("bear"), "");
    EXPECT_FALSE(names->ContainsKey("bear")) << "a miss adds nothing";
    names->Add("bear", "Bear");
    names->Set("fox", "Red fox");
    EXPECT_THROW(names->Add("owl", "Barn owl"), std::invalid_argument);
    EXPECT_EQ(names->GetData("bear"), "Bear");
    EXPECT_EQ(names->GetData("fox"), "Red fox");
    EXPECT_EQ(names->Keys(), (std::vector<std::string>{"fox", "owl"}));
    EXPECT_EQ(names->Values(), (std::vector<std::string>{"Fox", "Owl"}));
}

// "bear" exists only in the dictionary, so it is gone after Init has built that anew from the
// list.
TEST_F(SelectorTest, WiringInvokesByKeyAndInitRebuildsTheAssets) {
    names->Add("bear", "Bear");
    Pad().GetComponent<Probe>()->Fire();
    EXPECT_EQ(Hits(), 2) << "[1, 0] and jump are listed, [0, 1] is not";
    EXPECT_FALSE(names->ContainsKey("bear")) << "Init rebuilt the dictionary from the list";
    EXPECT_EQ(names->GetData("fox"), "Fox");
}

// The dictionary is in place before the list is cleared, and the component goes on using it:
// "jump" is still found and counted. An unknown key throws.
TEST_F(SelectorTest, AComponentKeepsItsFirstDictionary) {
    auto& pad = *Pad().GetComponent<GameCore::StringWiredEventSelector>();
    EXPECT_THROW(pad.Invoke("fly"), std::out_of_range);
    pad.datas.clear();
    EXPECT_TRUE(pad.ContainsKey("jump"));
    pad.Invoke("jump");
    EXPECT_EQ(Hits(), 1);
}

TEST_F(SelectorTest, AKeyListedTwiceIsReportedWhenTheAssetIsEnabled) {
    Write("Data/Twice.yaml", "StringStringSelector: {datas: [{type: a, data: x}, {type: a, data: y}]}");
    // Declared before the load, since the error is written while the asset is being loaded and
    // enabled.
    ExpectLogError expected("selector key twice: 'a'");
    Engine().Assets().Load("Data/Twice");
}

}  // namespace
}  // namespace Tests
