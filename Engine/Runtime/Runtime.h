#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Scene.h"
#include "Engine/Loading/AssetDatabase.h"
#include "Engine/Runtime/SceneLoad.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Values/Random.h"

namespace Engine {

class Flow;
class PhysicsWorld;

/// The steps of a frame, in order. Engine services hook into the steps that are theirs.
enum class FramePhase {
    Input,
    Physics,
    Routines,  // after the per-frame hooks: routines, delayed calls, tweens, watches
    Animation,
    Layout,
    Drawing,
    EndOfFrame,  // end-of-frame routines, before destruction
    Count
};

/// One run of the engine: the loaded assets, the running scene, time, random numbers and the
/// stored settings. Everything that lives "for the run" hangs here and ends with it, so one process
/// can start the game, quit it and start it again.
class Runtime {
public:
    struct Options {
        std::filesystem::path resources = "Resources";
        /// Empty: keep the settings in memory only.
        std::filesystem::path saveFolder;
        uint64_t seed = 1;
        /// Time of one frame when running headless; zero measures real time.
        float fixedFrameTime = 1.0f / 60.0f;
        /// The wall clock the game sees; the system clock when empty.
        std::function<std::chrono::system_clock::time_point()> wallClock;
    };

    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The running engine; throws when there is none.
    static Runtime& Current();
    static bool Exists();

    AssetDatabase& Assets() { return _assets; }
    Settings& GetSettings() { return *_settings; }
    Random& GetRandom() { return _random; }
    TimeState& GetTime() { return _time; }
    /// The run's routines, delayed calls, tweens and watches.
    Flow& GetFlow();
    /// The run's physics, made on first use; from then on it steps in FramePhase::Physics.
    PhysicsWorld& GetPhysics();
    std::chrono::system_clock::time_point WallClock() const;
    const Options& GetOptions() const { return _options; }

    /// The running scene; an empty one before the first load.
    Scene& ActiveScene() { return *_scene; }
    /// Replaces the running scene now. Data faults are thrown as one DataError, and the old scene stays.
    void LoadScene(const std::string& name);
    /// The scenes of the build, in order, from `scenes:` in Resources/Build.yaml.
    std::vector<std::string> BuildScenes() const;
    /// Loads the scene at that place of the build's list; out of range throws std::out_of_range.
    void LoadScene(int buildIndex);
    /// The running scene's place in the build's list, or -1.
    int ActiveBuildIndex() const;
    /// Told after a scene has replaced the running one and woken.
    Callback<Scene&> SceneLoaded;
    /// Replaces the running scene at the end of this frame (the way to change it from a callback).
    void RequestScene(const std::string& name);
    /// Reads the scene in the background; it replaces the running one the frame after it reports done.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    /// Reads and checks a scene without running it; returns the faults.
    std::vector<std::string> CheckScene(const std::string& name);

    /// Makes a copy of an entity tree (a template's or a scene's) under `parent`; it wakes at once if
    /// active.
    Entity& Instantiate(const Entity& original, Entity* parent = nullptr);
    /// Destroys at the end of the frame.
    void Destroy(Object& object);
    /// Runs the hooks and unlinks now; the memory is freed between frames.
    void DestroyNow(Object& object);

    /// One frame, with this much time passed (before the time scale).
    void Frame(float deltaSeconds);
    /// One frame of the configured length, or of the real time passed when that is zero.
    void Frame();
    /// Frames until Quit or until `maxFrames` frames have run (0: no limit).
    void Run(uint64_t maxFrames = 0);

    /// Asks the game to quit in good order after this frame.
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    /// The application lost or regained focus: hooks are told and the settings flushed.
    void SetPaused(bool paused);

    /// Adds work to one step of every frame, in the order added.
    void OnPhase(FramePhase phase, std::function<void()> work);

private:
    void Shutdown();
    static void SetScene(Entity& entity, Scene* scene);
    void SwapScene(std::unique_ptr<Scene> scene);
    std::unique_ptr<Scene> BuildScene(const std::string& name, const DataNode& root, LoadContext& context);
    std::filesystem::path ScenePath(const std::string& name) const;

    Options _options;
    AssetDatabase _assets;
    std::unique_ptr<Settings> _settings;
    Random _random;
    TimeState _time;
    std::unique_ptr<Flow> _flow;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<Scene> _scene;
    std::unique_ptr<Scene> _holding;
    std::optional<std::string> _requestedScene;
    std::shared_ptr<SceneLoad> _pendingLoad;
    std::vector<std::function<void()>> _phases[static_cast<int>(FramePhase::Count)];
    std::chrono::steady_clock::time_point _lastFrame;
    bool _quitRequested = false;
    bool _shutDown = false;
};

}  // namespace Engine
