/*
 * Runs the loading services in real scenes: a test writes YAML, starts the engine on a scene,
 * steps frames and reads back widgets, the active scene or the journal. The journal is the shared
 * list behind Recorder::Journal(); wired events add to it, so its order is the order in which the
 * calls arrived. Scene files have to be written before LoadScene asks for them, and entities are
 * looked up again after a swap because a path is resolved in the scene active at that moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "GameCore/Services/SceneLoading/LoadingManager.h"
#include "GameCore/Services/SceneLoading/LoadingProgressors.h"
#include "GameCore/Services/SceneLoading/Progressors.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class SceneLoadingTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so Prepare runs before any scene that names
    // Tests.Recorder is loaded.
    SceneLoadingTest() { Recorder::Prepare(); }
    // The path must name an entity of the active scene, since Find gives null for an unknown one.
    Engine::Entity& At(const std::string& path) { return *Engine().ActiveScene().Find(path); }
    std::vector<std::string>& Journal() { return Recorder::Journal(); }
};

TEST_F(SceneLoadingTest, ReportsOneProgressAFrameEndingWithOneAndTheCompletionBeforeTheSwap) {
    Write("Scenes/Next.yaml", "entities: [{name: Arrived}]");
    Write("Scenes/Wait.yaml", R"(
entities:
  - name: Bar
    components:
      - Image: {type: Filled, fillAmount: 0}
      - ImageFillProgressor: {_image: .}
  - name: Load
    components:
      - Tests.Recorder: {}
      - Loading:
          _nextScene: Next
          _onProgress:
            - {target: "/Load:Tests.Recorder", call: TakeFloat}
            - {target: "/Bar:ImageFillProgressor", call: Value}
          _onLoadComplete: [{target: "/Load:Tests.Recorder", call: Say, with: complete}]
)");
    Start().LoadScene("Wait");
    size_t before = 0;
    // The loop ends with the swap; the limit of 2000 frames makes a load that never finishes fail
    // at the name check below instead of hanging.
    for (int frame = 0; frame < 2000 && Engine().ActiveScene().Name() == "Wait"; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the reading thread's turn
        Frames(1);
        // Counts the entries of this frame alone, because before still holds the size from the end
        // of the previous frame.
        const size_t added = Journal().size() - before;
        before = Journal().size();
        if (Engine().ActiveScene().Name() == "Wait") {
            EXPECT_EQ(added, 1u) << "frame " << frame;
            EXPECT_NE(Journal().back(), "Load:complete");
            continue;
        }
        // The last step of the routine and the swap share the frame: the loading scene sees its end.
        ASSERT_EQ(added, 2u);
        // before has already moved on to the new size, so with five entries the last two are at 3
        // and 4.
        EXPECT_EQ(Journal()[before - 2], "Load:1");
        EXPECT_EQ(Journal()[before - 1], "Load:complete");
    }
    EXPECT_EQ(Engine().ActiveScene().Name(), "Next");
    EXPECT_NE(Engine().ActiveScene().Find("/Arrived"), nullptr);
    ASSERT_GE(Journal().size(), 3u) << "the first frame's progress, the last one and the completion";
    EXPECT_EQ(Journal().front(), "Load:0") << "the first step runs on the first frame";
    // The final entry is the completion, not a progress, so it is left out. The entries compare as
    // text, which orders values from 0 to 1 correctly ("Load:0", "Load:0.5", "Load:1"), and equal
    // neighbours pass too.
    EXPECT_TRUE(std::is_sorted(Journal().begin(), Journal().end() - 1)) << "the progress only grows";
}

TEST_F(SceneLoadingTest, AMissingSceneIsReportedAndTheLoadingSceneStays) {
    Write("Scenes/Wait.yaml", R"(
entities:
  - name: Load
    components:
      - Loading:
          _nextScene: Nowhere
          _onLoadComplete: [{target: "/Load:Tests.Recorder", call: Say, with: complete}]
      - Tests.Recorder: {}
)");
    Start().LoadScene("Wait");
    // Set up before the first frame, so that an error logged while the frames run falls within its
    // life.
    ExpectLogError error("could not load scene 'Nowhere'");
    // No _onProgress is wired here, so the completion is the only thing that can fill the journal
    // and end the wait early.
    for (int i = 0; i < 2000 && Journal().empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    // One more frame gives a swap the chance to happen before the scene is checked.
    Frames(1);
    EXPECT_EQ(Engine().ActiveScene().Name(), "Wait");
}

TEST_F(SceneLoadingTest, DotsStepEveryHalfSecondOfGameTime) {
    Write("Scenes/Wait.yaml", R"(
entities:
  - name: Dots
    components:
      - Label: {text: "Loading"}
      - LoadingDots: {}
)");
    Start().LoadScene("Wait");
    auto& label = *At("/Dots").GetComponent<Engine::Label>();
    // The first frame already replaces the authored text "Loading" with a single dot, so the list
    // below starts from ".".
    Frames(1);
    std::vector<std::string> seen{label.Text()};
    for (int i = 0; i < 4; ++i) {
        // Thirty frames make one half-second step, at sixty frames to the second. Four steps are
        // enough to pass the wrap from three dots back to one.
        Frames(30);
        seen.push_back(label.Text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", ".", ".."}));
    Engine::Time::SetTimeScale(0);
    Frames(90);
    EXPECT_EQ(label.Text(), "..") << "a stopped clock holds them";
}

TEST_F(SceneLoadingTest, TilesShowTheRoundedShareOfTheProgress) {
    Write("Scenes/Wait.yaml", R"(
entities:
  - name: Grid
    components:
      - LoadingTiledGridFill: {Tiles: [T0, T1, T2, T3, T4, T5, T6, T7, T8, T9]}
    children: [{name: T0}, {name: T1}, {name: T2}, {name: T3}, {name: T4}, {name: T5}, {name: T6},
               {name: T7}, {name: T8}, {name: T9}]
  - name: Empty
    components:
      - LoadingTiledGridFill: {}
)");
    Start().LoadScene("Wait");
    auto& grid = *At("/Grid").GetComponent<GameCore::LoadingTiledGridFill>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float set;
        int shown;
    };
    // With ten tiles the value is multiplied by ten and rounded, halves going to the even number:
    // 0.25 gives 2.5 and shows 2, 0.35 gives 3.5 and shows 4, 0.05 shows 0 and 0.15 shows 2.
    // Values past either end stop at 0 or 10 tiles, and a NaN shows none.
    for (const Case c : {Case{0.25f, 2}, Case{0.35f, 4}, Case{1, 10}, Case{1.5f, 10}, Case{0, 0}, Case{-2, 0},
                         Case{0.05f, 0}, Case{0.15f, 2}, Case{nan, 0}}) {
        grid.SetValue(c.set);
        int shown = 0;
        for (int i = 0; i < 10; ++i) {
            const bool active = At("/Grid/T" + std::to_string(i)).ActiveSelf();
            // Tiles fill in list order from the first, so a count of 2 means T0 and T1 are active
            // and T2 to T9 are not.
            EXPECT_EQ(active, i < c.shown) << c.set << " tile " << i;
            shown += active ? 1 : 0;
        }
        // Value gives back the share on display, not the number that was set: after 0.25 it reads
        // 0.2.
        EXPECT_FLOAT_EQ(grid.Value(), static_cast<float>(c.shown) / 10) << c.set;
    }
    auto& empty = *At("/Empty").GetComponent<GameCore::LoadingTiledGridFill>();
    // With a tile count of zero a plain division would give no number, so the expected share is
    // exactly 0.
    empty.SetValue(0.5f);
    EXPECT_EQ(empty.Value(), 0) << "no tiles, nothing shown";
}

TEST_F(SceneLoadingTest, DisplaysFindTheirWidgetsAndLetThemClamp) {
    Write("Scenes/Wait.yaml", R"(
entities:
  - name: Loading
    components:
      - Slider: {minValue: 0, maxValue: 0.5}
      - GameCore.SliderProgressor: {}
  - name: Task
    components:
      - Slider: {}
      - SliderProgressor: {}
  - name: Fill
    components:
      - Image: {type: Filled}
      - ImageFillProgressor: {_image: .}
  - name: Bare
    components:
      - GameCore.SliderProgressor: {}
      - SliderProgressor: {}
)");
    Start().LoadScene("Wait");
    GameCore::ILoadingProgressor& loading = *At("/Loading").GetComponent<GameCore::ILoadingProgressor>();
    loading.SetValue(0.8f);
    EXPECT_FLOAT_EQ(loading.Value(), 0.5f) << "the slider's own range";
    // The scene names no slider for the component, so it must have found the one on its own
    // entity. Taking the address of the dereferenced result gives a plain pointer to compare.
    EXPECT_EQ(&*At("/Loading").GetComponent<GameCore::SliderProgressor>()->slider(),
              At("/Loading").GetComponent<Engine::Slider>());
    // These two displays answer to the global IPorgressor, a separate interface from
    // GameCore::ILoadingProgressor above. A slider with default limits and a filled image both
    // stop at 1.
    for (const char* path : {"/Task", "/Fill"}) {
        IPorgressor& shown = *At(path).GetComponent<IPorgressor>();
        shown.SetValue(0.3f);
        EXPECT_FLOAT_EQ(shown.Value(), 0.3f) << path;
        shown.SetValue(7);
        EXPECT_FLOAT_EQ(shown.Value(), 1) << path;
    }
    // Without a slider to show on, a display fails as an error the engine logs, never a crash.
    EXPECT_THROW(At("/Bare").GetComponent<GameCore::ILoadingProgressor>()->SetValue(0.5f),
                 Engine::DeadReference);
    // Bare carries one component for each interface; the write was tried through the first, and
    // the read fails the same way through the second.
    EXPECT_THROW(At("/Bare").GetComponent<IPorgressor>()->Value(), Engine::DeadReference);
}

TEST_F(SceneLoadingTest, TheManagerChangesScenesAtTheEndOfTheFrame) {
    // Only First and Second belong to the build; Elsewhere is left out on purpose for the last
    // check.
    Write("Build.yaml", "scenes: [First, Second]");
    Write("Data/LoadingManager.yaml", "LoadingManager: {}");
    Write("Scenes/First.yaml", R"(
entities:
  - name: Go
    components:
      - Tests.Recorder: {}
      - OnStartWiredEvent:
          OnStart:
            - {target: $Data/LoadingManager, call: LoadScene, with: Second}
            - {target: "/Go:Tests.Recorder", call: Say, with: after}
)");
    Write("Scenes/Second.yaml", "entities: [{name: Here}]");
    Write("Scenes/Elsewhere.yaml", "entities: [{name: Lost}]");
    Start().LoadScene("First");
    Frames(1);
    // LoadScene is wired ahead of Say, so this entry would be missing if the swap happened inside
    // the call. The next check shows that the swap still falls within the same frame.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Go:after"})) << "the caller finishes its wires";
    EXPECT_EQ(Engine().ActiveScene().Name(), "Second");

    auto& manager = GameCore::LoadingManager::instance();
    // The asset sets no fields, so this is the default, and the wired load of Second has not
    // changed it.
    EXPECT_EQ(manager.nextScene, "Menu");
    // Leaves a mark on the running copy: the entity is active again only if the scene is really
    // built anew.
    At("/Here").SetActive(false);
    manager.ReloadScene();
    Frames(1);
    EXPECT_TRUE(At("/Here").ActiveSelf()) << "a fresh copy of the scene";
    // Compares addresses, so the manager has to hand out the engine's own scene and not a copy of
    // it.
    EXPECT_EQ(&manager.activeScene(), &Engine().ActiveScene());

    // No frame runs before the reload is asked for, so this load has to make Elsewhere active at
    // once, unlike the manager's.
    Engine().LoadScene("Elsewhere");
    EXPECT_THROW(manager.ReloadScene(), std::runtime_error)
        << "a scene outside the build has no place to reload";
}

}  // namespace
}  // namespace Tests
