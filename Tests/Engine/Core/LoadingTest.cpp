/*
 * Writes small YAML projects, loads them and checks the objects that come out. The tests follow
 * plain fields, references between entities, components and assets, and wired calls, which are
 * proved by firing them. Templates are copied several times to show that paths inside a copy stay
 * inside it. Faulty scenes go through CheckScene, which returns its messages as a list, and scenes
 * are also loaded by their index in the build.
 */
#include <gtest/gtest.h>

#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class LoadingTest : public EngineTest {
protected:
    LoadingTest() {
        RegisterProbeTypes();
        // The last tests look at journal entries by position and number, so nothing may be left
        // from an earlier test.
        Journal().clear();
    }
    Probe& ProbeAt(const std::string& path) {
        Engine::Entity* entity = Engine().ActiveScene().Find(path);
        EXPECT_NE(entity, nullptr) << path;
        return *entity->GetComponent<Probe>();
    }
};

TEST_F(LoadingTest, ReadsFieldsReferencesAndWires) {
    // An asset in a file that holds several is addressed by file and then name. A points to B
    // before B has been defined, and B points back.
    Write("Data/Counters.yaml", R"(
assets:
  A:
    Counter: {value: 3, next: $Data/Counters/B}
  B:
    Counter: {next: $Data/Counters/A}
)");
    // The paths come in several forms: "../Right" starts from the entity itself, "/Right/Child"
    // from the scene's root, "$" leads to an asset and "." is the entity itself. A part after the
    // colon picks a component; without it the entity is the target.
    Write("Scenes/Main.yaml", R"(
entities:
  - name: Left
    components:
      - Probe:
          count: 2
          label: "yes"
          numbers: [1, 2, 3]
          other: ../Right
          peer: /Right/Child
          asset: $Data/Counters/A
          onFire:
            - {target: "/Right/Child:Probe", call: Add}
            - {target: $Data/Counters/A, call: Increment}
            - {target: ../Right, call: SetActive, with: false}
            - {target: ".:Probe", call: SetLabel, with: wired}
  - name: Right
    children:
      - name: Child
        components:
          - Probe: {}
)");
    Start().LoadScene("Main");
    Probe& left = ProbeAt("/Left");
    Probe& child = ProbeAt("/Right/Child");
    EXPECT_EQ(left.count, 2);
    EXPECT_EQ(left.label, "yes");
    EXPECT_EQ(left.numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(left.other.Get(), Engine().ActiveScene().Find("/Right"));
    EXPECT_EQ(left.peer.Get(), &child);
    // The field is typed as a plain Asset, so a cast is needed to reach the counter's value.
    auto* a = dynamic_cast<Counter*>(left.asset.Get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->value, 3);
    EXPECT_EQ(a->next->next.Get(), a) << "assets may refer to each other in a circle";

    // Passes left's count of 2 to the four wires: Child adds 2 to 0, the asset goes from 3 to 4,
    // Right is switched off and the label changes.
    left.Fire();
    EXPECT_EQ(child.count, 2) << "the wire without 'with' takes the event's argument";
    EXPECT_EQ(a->value, 4) << "the wire falls back to the operation without arguments";
    EXPECT_FALSE(Engine().ActiveScene().Find("/Right")->ActiveSelf());
    EXPECT_EQ(left.label, "wired");

    auto listing = left.onFire.Listing();
    ASSERT_EQ(listing.size(), 4u);
    // The listing keeps the order of the wires in the file and gives the type without its "Tests."
    // prefix.
    EXPECT_EQ(listing[0].targetType, "Probe");
    EXPECT_EQ(listing[0].method, "Add");
    EXPECT_EQ(listing[2].targetType, "Entity");
}

TEST_F(LoadingTest, ReportsEveryFaultWithFileAndLine) {
    Write("Scenes/Bad.yaml", R"(entities:
  - name: One
    components:
      - Nothing: {}
      - Probe:
          cuont: 1
          count: many
          other: ../Missing
          onFire:
            - {target: ".:Probe", call: Explode}
            - {target: ".:Probe", call: Add, with: lots}
  - name: Two
    colour: red
)");
    std::vector<std::string> errors = Start().CheckScene("Bad");
    std::vector<std::string> expected = {
        "Scenes/Bad.yaml:4: unknown type 'Nothing'",
        "Scenes/Bad.yaml:6: Tests.Probe has no field 'cuont'",
        "Scenes/Bad.yaml:7: expected integer, found 'many'",
        "Scenes/Bad.yaml:13: unknown entity key 'colour'",
        "Scenes/Bad.yaml:8: no entity at '../Missing' from /One",
        "Scenes/Bad.yaml:10: Tests.Probe has no operation 'Explode'",
        "Scenes/Bad.yaml:11: no overload of Tests.Probe.Add takes 'with' as written",
    };
    ASSERT_EQ(errors.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(errors[i].find(expected[i]), std::string::npos) << errors[i] << "\nwanted: " << expected[i];
    }
}

TEST_F(LoadingTest, TemplateCopiesPointInsideThemselves) {
    // The paths are relative to the template's root, so each copy must resolve "Inner" to its own
    // child.
    Write("Templates/Pair.yaml", R"(
entity:
  name: Pair
  components:
    - Probe:
        peer: Inner
        onFire:
          - {target: "Inner:Probe", call: Add}
          - {target: ".:Probe", call: SetOther, with: Inner}
  children:
    - name: Inner
      components:
        - Probe: {}
)");
    // Second changes a component inside its copy through an override, while Third also adds
    // another Probe next to the one from the template.
    Write("Scenes/Main.yaml", R"(
entities:
  - name: First
    template: $Templates/Pair
  - name: Second
    template: $Templates/Pair
    position: [1, 2, 3]
    overrides:
      "Inner:Probe": {count: 10}
  - name: Third
    template: $Templates/Pair
    components:
      - Probe: {enabled: false}
    overrides:
      "Inner:Probe": {enabled: false}
)");
    Start().LoadScene("Main");
    EXPECT_FALSE(ProbeAt("/Third/Inner").IsEnabled()) << "a component may start switched off";
    // The template's Probe comes first and the one added by the scene last, hence back().
    EXPECT_FALSE(Engine().ActiveScene().Find("/Third")->GetComponents<Probe>().back()->IsEnabled());
    EXPECT_TRUE(ProbeAt("/Second/Inner").IsEnabled());
    Probe& first = ProbeAt("/First");
    Probe& second = ProbeAt("/Second");
    EXPECT_EQ(first.peer.Get(), &ProbeAt("/First/Inner"));
    EXPECT_EQ(second.peer.Get(), &ProbeAt("/Second/Inner"));
    EXPECT_EQ(ProbeAt("/Second/Inner").count, 10);
    EXPECT_EQ(ProbeAt("/First/Inner").count, 0);
    // Second sends 5 to its own Inner, which the override had set to 10, making 15. First's Inner
    // stays at 0, which shows that the copies share no wires.
    second.count = 5;
    second.Fire();
    EXPECT_EQ(ProbeAt("/Second/Inner").count, 15);
    EXPECT_EQ(second.other.Get(), Engine().ActiveScene().Find("/Second/Inner")) << "a wire's argument too";
    EXPECT_EQ(ProbeAt("/First/Inner").count, 0);
    EXPECT_EQ(Engine().ActiveScene().Find("/Second")->GetTransform().Position(), glm::vec3(1, 2, 3));

    // Copies a live entity instead of a template; its peer must move to the new Inner too.
    Engine::Entity& copy = Engine().Instantiate(*Engine().ActiveScene().Find("/First"));
    EXPECT_EQ(copy.GetComponent<Probe>()->peer.Get(), copy.Find("Inner")->GetComponent<Probe>());
    // The copy keeps the name First, so the journal holds one entry from loading and one from the
    // copy, with no frame run in between.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "First Woken"), 2)
        << "an active copy wakes inside the call that made it";
}

}  // namespace
}  // namespace Tests

namespace Tests {
namespace {

TEST_F(LoadingTest, ScenesLoadByTheirPlaceInTheBuildAndSayWhenTheyAreIn) {
    // The position in this list is the build index: First is 0 and Second is 1.
    Write("Build.yaml", "scenes: [First, Second]");
    Write("Scenes/First.yaml", "entities: [{name: A}]");
    Write("Scenes/Second.yaml", "entities: [{name: B, components: [{Probe: {}}]}]");
    Start();
    std::vector<std::string> loaded;
    // The handler looks for B to show that the scene's entities are already there when the notice
    // arrives.
    Engine().SceneLoaded.Add(
        [&](Engine::Scene& scene) { loaded.push_back(scene.Name() + (scene.Find("/B") ? " with B" : "")); });
    Engine().LoadScene(1);
    EXPECT_EQ(Engine().ActiveBuildIndex(), 1);
    Engine().LoadScene(0);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Second with B", "First"}));
    EXPECT_EQ(Journal().front(), "B Woken") << "the notice comes after the scene woke";
    // Two scenes make 0 and 1 valid, so 2 is the first index out of range.
    EXPECT_THROW(Engine().LoadScene(2), std::out_of_range);
}

}  // namespace
}  // namespace Tests
