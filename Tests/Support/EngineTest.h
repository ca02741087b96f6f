#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Runtime/Runtime.h"

namespace Tests {

/// A test with its own Resources folder and save folder in a fresh temporary directory, and an engine
/// started on them when the test asks for it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Writes a file under Resources/, e.g. Write("Scenes/Main.yaml", "entities: []").
    void Write(const std::string& path, const std::string& text);
    /// Starts the engine (stopping one that runs): in-memory settings unless `saved` is true.
    Engine::Runtime& Start(bool saved = false, uint64_t seed = 1);
    /// Quits the running engine in good order.
    void Stop();
    /// Ends a run on disk as a crash right after the settings' timed write would: the next
    /// Start(true) finds what was written then, without the saves of quitting in good order.
    void Crash();
    Engine::Runtime& Engine() { return *_runtime; }
    /// Runs so many frames of 1/60 s.
    void Frames(int count);

    std::filesystem::path Resources() const { return _root / "Resources"; }
    std::filesystem::path SaveFolder() const { return _root / "save"; }

private:
    std::filesystem::path _root;
    std::unique_ptr<Engine::Runtime> _runtime;
};

}  // namespace Tests
