/*
 * Runs a real window against the engine: events pushed to SDL's queue must come out of Input, and
 * closing the window must reach the engine as a quit request. The two tests that keep a window
 * choose the offscreen driver, create the window, start the engine, load a scene and attach the
 * window, in that order, and then let Frames() do the work. The remaining test checks that a
 * missing display is refused.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/Process.h"

namespace Tests {
namespace {

class WindowTest : public EngineTest {};

TEST_F(WindowTest, WithoutADisplayTheGameSaysSoAndExits) {
    Write("Scenes/Game.yaml", "entities: []");
    // All three matter: a display or driver name inherited from the machine running the tests
    // could let the window open after all.
    EnvironmentVariable display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    EXPECT_THROW(Engine::Window(Engine::Window::Options{}), Engine::NoDisplay);
    // The game runs as a process of its own, so that its exit code and printed message can be
    // checked.
    ProcessResult run = RunProcess(ALPACA_GAME_BINARY, {"--resources", Resources().string(), "--save-dir",
                                                        SaveFolder().string(), "--frames", "1"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("error: no display: run with --headless, or set DISPLAY"), std::string::npos)
        << run.output;
}

TEST_F(WindowTest, KeysReachTheInputDoorAndClosingTheWindowQuits) {
    // Comes before the window because SDL reads the driver name when its video part starts. Being
    // declared first, it is also destroyed after the window.
    EnvironmentVariable driver("SDL_VIDEODRIVER", "offscreen");
    Write("Scenes/Main.yaml", "entities: []");
    Engine::Window window(Engine::Window::Options{"test", 320, 240, true, false});
    Start().LoadScene("Main");
    window.Attach(Engine());
    EXPECT_EQ(window.Width(), 320);
    Frames(1);
    EXPECT_FALSE(Engine().QuitRequested());
    // Keys reach the input door by their game names, counting from the frame after the one that
    // read them; keys the game does not use are passed over.
    for (SDL_Keycode key : {SDLK_w, SDLK_UP, SDLK_F13}) {
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = key;
        // SDL copies the event into its queue, so the local may go out of scope.
        SDL_PushEvent(&press);
    }
    Frames(2);
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::W));
    EXPECT_TRUE(Engine::Input::GetKey(Engine::KeyCode::UpArrow));
    SDL_Event release{};
    release.type = SDL_KEYUP;
    release.key.keysym.sym = SDLK_w;
    SDL_PushEvent(&release);
    Frames(2);
    EXPECT_TRUE(Engine::Input::GetKeyUp(Engine::KeyCode::W));
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    Frames(1);
    EXPECT_TRUE(Engine().QuitRequested());
}

TEST_F(WindowTest, PointersAndTextEntryPassThroughTheWindow) {
    EnvironmentVariable driver("SDL_VIDEODRIVER", "offscreen");
    Write("Scenes/Main.yaml", "entities: []");
    Engine::Window window(Engine::Window::Options{"test", 320, 240, true, false});
    Start().LoadScene("Main");
    window.Attach(Engine());
    Frames(1);
    EXPECT_FALSE(SDL_IsTextInputActive()) << "off until a field asks";
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 20;
    press.button.y = 40;
    SDL_PushEvent(&press);
    Engine::Input::BeginTextEntry();
    Frames(2);
    EXPECT_TRUE(SDL_IsTextInputActive());
    ASSERT_EQ(Engine::Input::GetFingers().size(), 1u);
    // Units and pixels are the same size here, so y alone changes: 240 - 40 = 200.
    EXPECT_EQ(Engine::Input::GetFingers()[0].screenPosition, glm::vec2(20, 200));
    Engine::Input::EndTextEntry();
    // The window follows the state of the text entry while a frame runs, so SDL's text input goes
    // off after the next one.
    Frames(1);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace Tests
