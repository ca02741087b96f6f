/*
 * Gives a test a randomly named temporary directory and an engine runtime that reads its
 * resources, and on request keeps its saves, in there. Frames, Crash and Engine use the runtime
 * directly, so Start has to come before them.
 */
#include "Tests/Support/EngineTest.h"

#include <fstream>
#include <random>
#include <sstream>

#include "Apps/Common/RegisterTypes.h"

namespace Tests {

EngineTest::EngineTest() {
    AlpacaGame::RegisterAllTypes();
    std::random_device seed;
    _root = std::filesystem::temp_directory_path() / ("alpaca-test-" + std::to_string(seed()));
    std::filesystem::create_directories(Resources());
}

EngineTest::~EngineTest() {
    // The runtime goes first, while its folders still exist.
    _runtime.reset();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

void EngineTest::Write(const std::string& path, const std::string& text) {
    std::filesystem::path file = Resources() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

Engine::Runtime& EngineTest::Start(bool saved, uint64_t seed) {
    // Without this the assignment below would build the new runtime while the old one is still
    // alive.
    _runtime.reset();
    Engine::Runtime::Options options;
    options.resources = Resources();
    if (saved) options.saveFolder = SaveFolder();
    options.seed = seed;
    _runtime = std::make_unique<Engine::Runtime>(options);
    return *_runtime;
}

void EngineTest::Stop() {
    _runtime.reset();
}

void EngineTest::Crash() {
    _runtime->GetSettings().Flush();
    const std::filesystem::path file = SaveFolder() / "settings.json";
    std::stringstream onDisk;
    onDisk << std::ifstream(file).rdbuf();
    // Stopping may write the settings again, so the flushed text is held in memory and put back
    // afterwards.
    Stop();
    std::ofstream(file, std::ios::trunc) << onDisk.str();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i)
        _runtime->Frame(1.0f / 60.0f);
}

}  // namespace Tests
