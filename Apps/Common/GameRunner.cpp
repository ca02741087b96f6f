#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>

#include "Apps/Common/GameOptions.h"
#include "Apps/Common/RegisterTypes.h"
#include "Engine/Audio/SoundDevice.h"
#include "Engine/Log/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Window/Window.h"

namespace AlpacaGame {
namespace {

std::atomic<bool> stopRequested{false};

void onSignal(int) {
    stopRequested = true;
}

/// Reads the first scene, the build's scenes (which the first may lead into) and everything they
/// name with a throw-away engine and no save; picks the first scene when none was asked for.
bool checkScenes(GameOptions& options) {
    Engine::Runtime::Options check;
    check.resources = options.resources;
    Engine::Runtime runtime(check);
    std::vector<std::string> scenes;
    try {
        scenes = runtime.BuildScenes();
    } catch (const Engine::DataError& e) {
        Engine::Log::Error(e.what());
        return false;
    }
    if (options.scene.empty()) options.scene = scenes.empty() ? "Game" : scenes.front();
    if (std::find(scenes.begin(), scenes.end(), options.scene) == scenes.end())
        scenes.push_back(options.scene);
    bool clean = true;
    for (const std::string& scene : scenes) {
        for (const std::string& fault : runtime.CheckScene(scene)) {
            Engine::Log::Error(fault);
            clean = false;
        }
    }
    return clean;
}

}  // namespace

std::filesystem::path DefaultResources(const char* argv0) {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
    if (error) exe = std::filesystem::absolute(argv0);
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "Resources" / "Scenes")) return dir / "Resources";
    }
    return "Resources";
}

int RunGame(GameOptions options) {
    RegisterAllTypes();
    if (!std::filesystem::is_directory(options.resources)) {
        Engine::Log::Error("no Resources folder at " + options.resources.string());
        return 2;
    }
    if (!checkScenes(options)) return 2;

    // The window comes first and goes last: the runtime's frames draw into it.
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::Renderer> renderer;
    // Headless runs are silent: clips still keep their lengths, so what waits for them still works.
    Engine::SoundDevice::SetAllowed(!options.headless);
    if (!options.headless) {
        try {
            window = std::make_unique<Engine::Window>(
                Engine::Window::Options{"Alpaca Isles", options.width, options.height});
            renderer = std::make_unique<Engine::Renderer>(*window);
        } catch (const std::exception& e) {
            Engine::Log::Error(e.what());
            return 4;
        }
    }

    Engine::Runtime::Options run;
    run.resources = options.resources;
    run.saveFolder = options.saveDir;
    run.seed = options.seed
                   ? options.seed
                   : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    run.fixedFrameTime = options.headless ? 1.0f / 60.0f : 0.0f;
    std::unique_ptr<Engine::Runtime> runtime;
    try {
        runtime = std::make_unique<Engine::Runtime>(run);
    } catch (const Engine::SettingsInUse& e) {
        Engine::Log::Error(e.what());
        return 3;
    }
    if (window) {
        window->Attach(*runtime);
        renderer->Attach(*runtime);
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    try {
        runtime->LoadScene(options.scene);
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        return 2;
    }
    for (uint64_t frame = 0; !runtime->QuitRequested() && !stopRequested; ++frame) {
        if (options.frames && frame >= options.frames) break;
        runtime->Frame();
    }
    runtime.reset();  // quits in good order: hooks, assets disabled, settings flushed
    return 0;
}

}  // namespace AlpacaGame
