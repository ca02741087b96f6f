/*
 * Runs the engine: one Runtime at a time owns the scene, assets, settings, flow and physics, and
 * Frame drives them in a fixed order of phases and component hooks. Scenes are built apart from
 * the current one by BuildScene and put in place by SwapScene, so a scene that fails to build
 * leaves the running one alone. Requested and background loads are carried out at the end of
 * Frame, once the frame's hooks are done. Shutdown takes everything down in order, and the
 * destructor calls it.
 */
#include "Engine/Runtime/Runtime.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Data/Codec.h"
#include "Engine/Flow/Flow.h"
#include "Engine/Input/Input.h"
#include "Engine/Loading/Copy.h"
#include "Engine/Loading/EntityReader.h"
#include "Engine/Log/Log.h"
#include "Engine/Physics/PhysicsWorld.h"

namespace Engine {
namespace {

// Cleared only after Shutdown has returned, so hooks that run during the teardown can still call
// Runtime::Current.
Runtime* current = nullptr;
// With a fixed step of 0.02 seconds, one frame simulates at most 0.16 seconds.
constexpr int maxPhysicsStepsPerFrame = 8;

// Gives an empty string when the file cannot be opened; callers check that it is a regular file
// first.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Goes by index and reads the size anew on each pass, since a hook may add components or children
// and so invalidate iterators. Disabled components are validated too, unlike in quitting and
// paused.
void validate(Entity& entity) {
    for (size_t i = 0; i < entity.Components().size(); ++i) {
        Component& c = *entity.Components()[i];
        Lifecycle::Guard("Validated", c, [](Component& x) { x.Validated(); });
    }
    for (size_t i = 0; i < entity.Children().size(); ++i)
        validate(*entity.Children()[i]);
}

void quitting(Entity& entity) {
    for (size_t i = 0; i < entity.Components().size(); ++i) {
        Component& c = *entity.Components()[i];
        if (c.IsActiveAndEnabled()) Lifecycle::Guard("Quitting", c, [](Component& x) { x.Quitting(); });
    }
    for (size_t i = 0; i < entity.Children().size(); ++i)
        quitting(*entity.Children()[i]);
}

void paused(Entity& entity, bool value) {
    for (size_t i = 0; i < entity.Components().size(); ++i) {
        Component& c = *entity.Components()[i];
        if (!c.IsActiveAndEnabled()) continue;
        Lifecycle::Guard("Paused", &c, [&c, value] { c.Paused(value); });
    }
    for (size_t i = 0; i < entity.Children().size(); ++i)
        paused(*entity.Children()[i], value);
}

std::string joined(const std::vector<std::string>& errors) {
    std::string all;
    for (const std::string& e : errors)
        all += (all.empty() ? "" : "\n") + e;
    return all;
}

}  // namespace

Runtime::Runtime(Options options)
    : _options(std::move(options)),
      _assets(_options.resources),
      _random(_options.seed),
      _scene(std::make_unique<Scene>("", true)),
      _holding(std::make_unique<Scene>("holding", false)) {
    // A throw here leaves current pointing at the first engine, because the destructor does not
    // run for an object whose constructor failed.
    if (current) throw std::logic_error("an engine is running already");
    _settings = _options.saveFolder.empty() ? std::unique_ptr<Settings>(new Settings(Settings::InMemory()))
                                            : std::make_unique<Settings>(_options.saveFolder);
    current = this;
    _lastFrame = std::chrono::steady_clock::now();
    _flow = std::make_unique<Flow>(_time);
    // Registered at construction, so the flow advances before any work added to these phases
    // later. The callbacks capture this, so the Runtime must stay at one address.
    OnPhase(FramePhase::Routines, [this] { _flow->Advance(); });
    OnPhase(FramePhase::EndOfFrame, [this] { _flow->AdvanceEndOfFrame(); });
    Input::Attach(*this);
}

Runtime::~Runtime() {
    Shutdown();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

Flow& Runtime::GetFlow() {
    if (!_flow) throw std::logic_error("the engine has shut down");
    return *_flow;
}

// The world and its step in the Physics phase come into being together on the first call; until
// then the phase has no world to step.
PhysicsWorld& Runtime::GetPhysics() {
    if (!_physics) {
        _physics = std::make_unique<PhysicsWorld>(_time);
        OnPhase(FramePhase::Physics, [this] { _physics->Step(); });
    }
    return *_physics;
}

std::chrono::system_clock::time_point Runtime::WallClock() const {
    return _options.wallClock ? _options.wallClock() : std::chrono::system_clock::now();
}

std::filesystem::path Runtime::ScenePath(const std::string& name) const {
    return _options.resources / "Scenes" / (name + ".yaml");
}

// On failure returns null with the reasons in context. The partly built scene is freed without
// having gone live.
std::unique_ptr<Scene> Runtime::BuildScene(const std::string& name, const DataNode& root,
                                           LoadContext& context) {
    auto scene = std::make_unique<Scene>(name, false);
    if (!root.IsMap() || !root.Find("entities")) {
        context.Error(root, "a scene is a map with 'entities'");
        return nullptr;
    }
    // An unknown key is recorded but does not stop the reading, so errors among the entities are
    // reported in the same pass.
    for (const auto& [key, value] : root.Members()) {
        if (key != "entities") context.Error(value, "unknown scene key '" + key + "'");
    }
    EntityReader::ReadEntities(*root.Find("entities"), *scene, nullptr, context);
    // Deferred work waits until all entities have been read, so it may depend on ones further down
    // the file. Its own errors count in the check that follows.
    context.RunDeferred();
    if (context.Failed()) {
        return nullptr;
    }
    return scene;
}

// Builds the scene and throws it away without activating anything; an empty list means it would
// build.
std::vector<std::string> Runtime::CheckScene(const std::string& name) {
    LoadContext context(&_assets);
    std::filesystem::path path = ScenePath(name);
    if (!std::filesystem::is_regular_file(path)) return {"no scene '" + name + "' at " + path.string()};
    try {
        std::string shown = (std::filesystem::path("Resources") / "Scenes" / (name + ".yaml")).string();
        BuildScene(name, context.Parse(readText(path), shown), context);
    } catch (const DataError& e) {
        context.Error(e.what());
    }
    return context.Errors();
}

// Each failure throws before SwapScene, so the current scene keeps running. Success destroys that
// scene at once; code running inside it can use RequestScene to wait for the end of the frame.
void Runtime::LoadScene(const std::string& name) {
    LoadContext context(&_assets);
    std::filesystem::path path = ScenePath(name);
    if (!std::filesystem::is_regular_file(path))
        throw DataError("no scene '" + name + "' at " + path.string());
    std::string shown = (std::filesystem::path("Resources") / "Scenes" / (name + ".yaml")).string();
    std::unique_ptr<Scene> scene = BuildScene(name, context.Parse(readText(path), shown), context);
    if (!scene) throw DataError(joined(context.Errors()));
    SwapScene(std::move(scene));
}

// Reads the file again on each call, so edits show up without a restart. A missing file means no
// scenes, not an error.
std::vector<std::string> Runtime::BuildScenes() const {
    std::filesystem::path file = _options.resources / "Build.yaml";
    if (!std::filesystem::is_regular_file(file)) return {};
    DataNode root = DataNode::Parse(readText(file), "Resources/Build.yaml");
    LoadContext context(nullptr);
    std::vector<std::string> names;
    if (const DataNode* scenes = root.Find("scenes"))
        Codec<std::vector<std::string>>::Read(*scenes, names, context);
    if (context.Failed()) throw DataError(joined(context.Errors()));
    return names;
}

void Runtime::LoadScene(int buildIndex) {
    std::vector<std::string> names = BuildScenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size())) {
        throw std::out_of_range("no scene at build index " + std::to_string(buildIndex));
    }
    LoadScene(names[buildIndex]);
}

int Runtime::ActiveBuildIndex() const {
    std::vector<std::string> names = BuildScenes();
    auto it = std::find(names.begin(), names.end(), _scene->Name());
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void Runtime::SwapScene(std::unique_ptr<Scene> scene) {
    for (const auto& root : _scene->Roots())
        Lifecycle::DestroyNow(*root);
    // Must come before the assignment below, which frees the old scene and its entities.
    Lifecycle::EndOfFrame();
    _scene = std::move(scene);
    // Assets that the scene names are enabled before anything in it wakes.
    _assets.EnableNew();
    for (size_t i = 0; i < _scene->Roots().size(); ++i)
        validate(*_scene->Roots()[i]);
    // Instantiate activates copies only in a live scene, so root copies made by Validated hooks
    // wait for the loop below and wake after validation is complete.
    _scene->_live = true;
    for (size_t i = 0; i < _scene->Roots().size(); ++i)
        Lifecycle::Activate(*_scene->Roots()[i]);
    SceneLoaded.Invoke(*_scene);
}

// Only the last name asked for in a frame is loaded.
void Runtime::RequestScene(const std::string& name) {
    _requestedScene = name;
}

// The worker only reads and parses, using its own copies of the strings; entities are built later
// in Frame, on the thread that runs it, because that uses the shared assets. A new call takes the
// place of a load still pending.
std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>(name);
    std::filesystem::path path = ScenePath(name);
    std::string shown = (std::filesystem::path("Resources") / "Scenes" / (name + ".yaml")).string();
    load->_parsed = std::async(std::launch::async, [path, shown]() -> DataNode {
        if (!std::filesystem::is_regular_file(path)) throw DataError("no scene at " + path.string());
        return DataNode::Parse(readText(path), shown);
    });
    _pendingLoad = load;
    return load;
}

// The copy is made in the holding scene and moved over whole. Its scene and parent are set before
// activation, so code that runs on waking already sees where it belongs. With a parent it joins
// that parent's scene, which need not be the current one.
Entity& Runtime::Instantiate(const Entity& original, Entity* parent) {
    Entity& copy = CopyEntity(original, *_holding, nullptr);
    std::unique_ptr<Entity> owned = _holding->DetachRoot(copy);
    Scene* scene = parent ? parent->GetScene() : _scene.get();
    SetScene(copy, scene);
    copy._parent = parent;
    if (parent) {
        parent->_children.push_back(std::move(owned));
    } else {
        scene->AdoptRoot(std::move(owned));
    }
    if (scene->IsLive()) Lifecycle::Activate(copy);
    return copy;
}

void Runtime::SetScene(Entity& entity, Scene* scene) {
    entity._scene = scene;
    for (const auto& child : entity.Children())
        SetScene(*child, scene);
}

void Runtime::Destroy(Object& object) {
    Lifecycle::DestroyLater(object);
}

void Runtime::DestroyNow(Object& object) {
    Lifecycle::DestroyNow(object);
}

// Work runs in the order it was added, once a frame, or once a step for Physics. Whatever it
// captures must live as long as frames run.
void Runtime::OnPhase(FramePhase phase, std::function<void()> work) {
    _phases[static_cast<int>(phase)].push_back(std::move(work));
}

void Runtime::Frame() {
    auto now = std::chrono::steady_clock::now();
    float real = std::chrono::duration<float>(now - _lastFrame).count();
    _lastFrame = now;
    // A fixed frame time above zero replaces the measured one, so game time advances equally
    // however long frames really take.
    Frame(_options.fixedFrameTime > 0 ? _options.fixedFrameTime : real);
}

void Runtime::Frame(float deltaSeconds) {
    auto runPhase = [this](FramePhase phase) {
        for (auto& work : _phases[static_cast<int>(phase)])
            Lifecycle::Guard("frame", nullptr, work);
    };
    _time.unscaledDeltaTime = deltaSeconds;
    // At a time scale of 0 game time stands still and the accumulator stops growing, while
    // unscaled time and the frame hooks go on.
    _time.deltaTime = deltaSeconds * _time.timeScale;
    _time.unscaledTime += deltaSeconds;
    _time.time += _time.deltaTime;
    ++_time.frameCount;

    runPhase(FramePhase::Input);
    _time.physicsAccumulator += _time.deltaTime;
    // Takes whole steps and carries the rest: a frame of 0.05 with steps of 0.02 runs two and
    // leaves 0.01 for the next.
    for (int step = 0; _time.physicsAccumulator >= _time.fixedDeltaTime; ++step) {
        if (step == maxPhysicsStepsPerFrame) {
            _time.physicsAccumulator = 0;  // a long stall drops time rather than spiralling
            break;
        }
        _time.physicsAccumulator -= _time.fixedDeltaTime;
        _time.fixedTime += _time.fixedDeltaTime;
        _time.inPhysicsStep = true;
        // The physics world steps ahead of the PhysicsStep hooks, which therefore see this step's
        // results.
        runPhase(FramePhase::Physics);
        Lifecycle::RunList<Lifecycle::PhysicsStepList, &Component::PhysicsStep>();
        _time.inPhysicsStep = false;
    }
    Lifecycle::RunList<Lifecycle::FirstFrameList, &Component::FirstFrame>();
    Lifecycle::RunList<Lifecycle::EveryFrameList, &Component::EveryFrame>();
    runPhase(FramePhase::Routines);
    runPhase(FramePhase::Animation);
    Lifecycle::RunList<Lifecycle::LateFrameList, &Component::LateFrame>();
    runPhase(FramePhase::Layout);
    runPhase(FramePhase::Drawing);
    runPhase(FramePhase::EndOfFrame);
    Lifecycle::EndOfFrame();

    if (_pendingLoad) {
        SceneLoad& load = *_pendingLoad;
        if (load._swapNextFrame) {
            // Keeps the load alive through the swap while leaving _pendingLoad empty, so a load
            // started by the new scene's hooks is not lost.
            std::shared_ptr<SceneLoad> keep = std::move(_pendingLoad);
            LoadContext context(&_assets);
            std::unique_ptr<Scene> scene;
            try {
                // The future's get rethrows a DataError from the worker, so parse and build errors
                // are reported the same way.
                scene = BuildScene(load._name, load._parsed.get(), context);
            } catch (const DataError& e) {
                context.Error(e.what());
            }
            if (scene) {
                SwapScene(std::move(scene));
            } else {
                load._errors = context.Errors();
                Log::Error("could not load scene '" + load._name + "':\n" + joined(load._errors));
            }
        } else if (load._parsed.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            // Ready also covers a parse that threw. The swap waits one more frame, so code
            // watching the load can see it done before its scene is replaced.
            load._progress = 1;
            load._done = true;
            load._swapNextFrame = true;
        } else {
            // Not a measure of work done: it creeps up each frame and stops at 0.9 until the parse
            // is ready.
            load._progress = std::min(0.9f, load._progress + 0.05f);
        }
    }
    if (_requestedScene) {
        std::string name = std::move(*_requestedScene);
        // Emptied before loading, so a request made while the new scene wakes stays for the next
        // frame. Coming after the background load, a named request has the last word when both
        // fall in one frame.
        _requestedScene.reset();
        try {
            LoadScene(name);
        } catch (const DataError& e) {
            Log::Error(std::string("could not load scene '") + name + "':\n" + e.what());
        }
    }
    _settings->Tick(std::chrono::steady_clock::now());
}

// A maxFrames of 0 means no limit. A quit request is noticed between frames, so the current one
// finishes.
void Runtime::Run(uint64_t maxFrames) {
    for (uint64_t n = 0; !_quitRequested && (maxFrames == 0 || n < maxFrames); ++n)
        Frame();
}

void Runtime::SetPaused(bool value) {
    for (size_t i = 0; i < _scene->Roots().size(); ++i)
        paused(*_scene->Roots()[i], value);
    // Written on pausing, so changes are not left waiting if the run never resumes.
    if (value) _settings->Flush();
}

void Runtime::Shutdown() {
    if (_shutDown) return;
    // Set before any hook runs, so a Quitting hook that calls Shutdown again, or the destructor
    // later, returns at once.
    _shutDown = true;
    // Each active component hears Quitting before the first root is destroyed, so hooks can still
    // use one another.
    for (size_t i = 0; i < _scene->Roots().size(); ++i)
        quitting(*_scene->Roots()[i]);
    for (const auto& root : _scene->Roots())
        Lifecycle::DestroyNow(*root);
    Lifecycle::EndOfFrame();
    _assets.DisableAll();
    // After the assets' Disabled hooks, which may still dispose subscriptions or kill tweens.
    _flow.reset();
    // Comes after the hooks above, so settings they change are written as well.
    _settings->Flush();
    Lifecycle::Clear();
}

}  // namespace Engine
