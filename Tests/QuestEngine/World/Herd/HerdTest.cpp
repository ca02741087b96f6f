/*
 * Writes the YAML assets and templates of the herd tests, opens a scene that uses them, and reads
 * the saved herd back as text. The constructor writes the files, so the paths under $Data and
 * $Templates exist before OpenHerd builds a scene that names them. Game events raised by the store
 * travel to listener entities whose recorders write to a journal, where tests compare what was
 * heard and in which order. The scene and templates are glued together from strings, so the
 * indentation of each piece is part of its meaning.
 */
#include "Tests/QuestEngine/World/Herd/HerdTest.h"

#include "Engine/Json/Json.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"

namespace Tests {

namespace {

// Each key under assets is addressed as $Data/Herd/ plus the key, because the text is written to
// Data/Herd.yaml. At the default level 1 the list [1, 3, 5] opens one grown slot, and the second
// waits for level 3.
const char* herdAssets = R"(
assets:
  Level: {IntVariable: {isSavable: true, defaultValue: 1}}
  Allies: {IntVariable: {isSavable: true}}
  Children: {IntVariable: {isSavable: true}}
  Coins: {IntVariable: {isSavable: true, defaultValue: 1000}}
  CantAlly: {GameEventInt: {}}
  CantChild: {GameEventInt: {}}
  AlliesFull: {GameEvent: {}}
  ChildrenFull: {GameEvent: {}}
  AllyAdded: {GameEvent: {}}
  ChildAdded: {GameEvent: {}}
  Info:
    AllyInfo:
      _playerLevel: $Data/Herd/Level
      _allyCount: $Data/Herd/Allies
      _childCount: $Data/Herd/Children
      _unlockAllayLevells: [1, 3, 5]
      _unlockChildLevells: [1, 2]
      _onCantAddAlly: [{target: $Data/Herd/CantAlly, call: Raise}]
      _onCantAddChild: [{target: $Data/Herd/CantChild, call: Raise}]
      _onAllyCountMeetToLimit: [{target: $Data/Herd/AlliesFull, call: Raise}]
      _onChildCountMeetToLimit: [{target: $Data/Herd/ChildrenFull, call: Raise}]
      _onAllyAdded: [{target: $Data/Herd/AllyAdded, call: Raise}]
      _onChildAdded: [{target: $Data/Herd/ChildAdded, call: Raise}]
  Player: {TransformVariable: {}}
  Camera: {TransformVariable: {}}
  Gender: {GenderVariable: {_value: MALE}}
  Name: {StringVariable: {_value: Pip}}
  Free: {TransformRuntimeSet: {}}
  Tamed: {TransformRuntimeSet: {}}
  Plain: {SkinData: {_price: 0}}
  Gold: {SkinData: {_price: 300}}
  Adult: {Engine.Sprite: {}}
  Young: {Engine.Sprite: {}}
  Male: {Engine.Sprite: {}}
  Female: {Engine.Sprite: {}}
)";

}  // namespace

// The AI's companions after the herd animal, as the creature templates have them.
std::string HerdTest::AnimalTemplate(const std::string& name, const std::string& extra) {
    // The component list is left open at the end, so extra may go on with items indented by four
    // spaces, or close the list with a key indented by two. An empty extra leaves an animal
    // without children.
    return "entity:\n  name: " + name + R"(
  components:
    - CapsuleCollider: {radius: 0.4, height: 1.2, center: [0, 0.6, 0]}
    - Rigidbody: {isKinematic: true}
    - NavMeshAgent: {speed: 3.5, radius: 0.4}
    - ColliderRadiusDetector: {}
    - AllyCreatureAI: {}
    - CreatureAIInitializer: {}
    - CreatureAIDetection: {}
    - CreatureAIEventsManager: {}
    - CreatureAIBehaviors: {}
    - CreatureAISystem: {_displayName: Alpaca, _behaviour: Cautious}
)" + extra;
}

namespace {

// The first two lines carry on the component list of AnimalTemplate, and children then starts at
// the level of components. Changing the indentation would hang these parts on the wrong node.
const char* youngParts = R"(    - ChildSkinController: {}
    - AllyDasboardInitializer: {}
  children:
    - {name: Body, components: [{MeshRenderer: {}}]}
    - name: Pivot
      children: [{name: Camera, active: false, components: [{Camera: {}}]}]
    - name: Dashboard
      components:
        - Canvas: {renderMode: World}
        - AIDashboard: {}
      children:
        - {name: Name, components: [{RectTransform: {}}, {Label: {}}, {DashboardNameText: {}}]}
        - name: Age
          components:
            - RectTransform: {}
            - Image: {}
            - DashboardAgeIcon: {_adult: $Data/Herd/Adult, _child: $Data/Herd/Young, _icon: .}
        - name: Gender
          components:
            - RectTransform: {}
            - Image: {}
            - DashoardGenderIcon: {_male: $Data/Herd/Male, _female: $Data/Herd/Female, _icon: .}
        - {name: Health, components: [{RectTransform: {}}, {Image: {type: Filled}}, {DashboardHealhbar: {_fillImage: .}}]}
        - {name: Kind, components: [{RectTransform: {}}, {Label: {}}, {DashboardCreatureNameText: {}}]}
)";

// A recorder for each of the store's game events.
std::string Listeners() {
    // The result is a run of items for the scene's entity list, each named after its event, so a
    // journal entry shows which event was heard.
    std::string yaml;
    // These events carry a number, which TakeInt records: a refusal that names level 3 reads
    // CantAlly:3.
    for (const char* event : {"CantAlly", "CantChild"}) {
        yaml += std::string("  - name: ") + event + R"(
    components:
      - Recorder: {}
      - GameEventListernerInt: {Event: $Data/Herd/)" +
                event + R"(, Responce: [{target: ".:Recorder", call: TakeInt}]}
)";
    }
    // These events carry no value, so Say gets a fixed word and the entry reads, for example,
    // AllyAdded:heard.
    for (const char* event : {"AlliesFull", "ChildrenFull", "AllyAdded", "ChildAdded"}) {
        yaml += std::string("  - name: ") + event + R"(
    components:
      - Recorder: {}
      - GameEventListener: {_event: $Data/Herd/)" +
                event + R"(, _responce: [{target: ".:Recorder", call: Say, with: heard}]}
)";
    }
    return yaml;
}

}  // namespace

HerdTest::HerdTest() {
    Write("Data/Herd.yaml", herdAssets);
    // An asset keyed with its file's own name is addressed by the file alone, as $Data/PlayerInfo
    // below.
    Write("Data/PlayerInfo.yaml",
          "PlayerInfo: {_palyerName: $Data/Herd/Name, _palyerGender: $Data/Herd/Gender}");
    Write(
        "Data/SkinsDataCollection.yaml",
        "SkinsDataCollection: {_skins: [$Data/Herd/Plain, $Data/Herd/Gold], _playerInfo: $Data/PlayerInfo}");
    Write("Templates/Alpaca.yaml", AnimalTemplate("Alpaca", ""));
    Write("Templates/Cria.yaml", AnimalTemplate("Cria", youngParts));
}

// Every offer of /Herd goes to its own recorder: Herd:tame, Herd:young, or the name of the young
// one made, as Herd:Cria. The text in more must consist of list items indented by two spaces, as
// Animal returns them.
void HerdTest::OpenHerd(const std::string& more, bool saved) {
    OpenField(Listeners() + R"(
  - name: Herd
    components:
      - Recorder: {}
      - AllyController:
          _allyInfo: $Data/Herd/Info
          _playerTransform: $Data/Herd/Player
          child: $Templates/Cria
          _freeAlies: $Data/Herd/Free
          _tamedAlies: $Data/Herd/Tamed
          _onFindAllyFromTame: [{target: ".:Recorder", call: Say, with: tame}]
          _onFindAllyFromChild: [{target: ".:Recorder", call: Say, with: young}]
          _onTryMakeChild: [{target: ".:Recorder", call: TakeEntity}]
)" + more,
              "", saved);
    // The player exists only once the scene is open, so its transform can't be bound any earlier.
    Asset<GameCore::TransformVariable>("Data/Herd/Player").SetValue(&Player().GetTransform());
}

// Returns one item of the entity list, ending in a line break so that several can be joined with
// +. The kind must be the name of a written template.
std::string HerdTest::Animal(const std::string& name, Engine::Vector3 position, const std::string& kind) {
    return "  - name: " + name + "\n    template: $Templates/" + kind + "\n    position: [" +
           std::to_string(position.x) + ", " + std::to_string(position.y) + ", " +
           std::to_string(position.z) + "]\n";
}

std::string HerdTest::StoredNames() {
    std::string names;
    // Reads the settings rather than the store's memory, so a test sees what was really saved.
    // With nothing saved the default [] gives an empty string.
    const Engine::Json herd = Engine::Json::Parse(Engine().GetSettings().GetString("TamedAllies", "[]"));
    for (const Engine::Json& item : herd.Items()) {
        // FromJson takes text, so each parsed item is turned back into a string first.
        const auto record = QuestEngine::AnimalData::FromJson(item.Dump());
        if (!names.empty()) names += " ";
        // A grown Bo followed by a young Cria gives "Bo Cria+".
        names += record->NameText() + (record->IsChild ? "+" : "");
    }
    return names;
}

}  // namespace Tests
