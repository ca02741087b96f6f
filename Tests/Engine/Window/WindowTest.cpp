#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "Engine/Window/Window.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/Process.h"

namespace Tests {
namespace {

class WindowTest : public EngineTest {};

TEST_F(WindowTest, WithoutADisplayTheGameSaysSoAndExits) {
    Write("Scenes/Game.yaml", "entities: []");
    EnvironmentVariable display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    EXPECT_THROW(Engine::Window(Engine::Window::Options{}), Engine::NoDisplay);
    ProcessResult run = RunProcess(ALPACA_GAME_BINARY, {"--resources", Resources().string(), "--save-dir",
                                                        SaveFolder().string(), "--frames", "1"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("error: no display: run with --headless, or set DISPLAY"), std::string::npos)
        << run.output;
}

TEST_F(WindowTest, ClosingTheWindowQuits) {
    EnvironmentVariable driver("SDL_VIDEODRIVER", "offscreen");
    Write("Scenes/Main.yaml", "entities: []");
    Engine::Window window(Engine::Window::Options{"test", 320, 240, true, false});
    Start().LoadScene("Main");
    window.Attach(Engine());
    EXPECT_EQ(window.Width(), 320);
    Frames(1);
    EXPECT_FALSE(Engine().QuitRequested());
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    Frames(1);
    EXPECT_TRUE(Engine().QuitRequested());
}

}  // namespace
}  // namespace Tests
