#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace AlpacaGame {

/// The game's command line.
struct GameOptions {
    std::filesystem::path saveDir;
    std::filesystem::path resources;
    std::string scene;  // empty: the first scene of the build, else Game
    uint64_t seed = 0;  // 0: from the wall clock
    int width = 1280;
    int height = 720;
    bool headless = false;
    uint64_t frames = 0;  // 0: until the game quits
};

/// The Resources folder beside the program's build folder, else ./Resources.
std::filesystem::path DefaultResources(const char* argv0);

/// Runs the game; returns the process exit code. Data faults are reported all at once, before the
/// save is opened.
int RunGame(GameOptions options);

}  // namespace AlpacaGame
