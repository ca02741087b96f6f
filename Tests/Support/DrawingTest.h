#pragma once
#include <memory>

#include "Engine/Render/Renderer.h"
#include "Engine/Window/Window.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/EnvironmentVariable.h"

namespace Tests {

/// A test that draws: a hidden window on the offscreen video driver (no display needed) and a
/// renderer, next to an engine test's resources.
class DrawingTest : public EngineTest {
protected:
    explicit DrawingTest(int width = 640, int height = 360)
        : _driver("SDL_VIDEODRIVER", "offscreen"),
          window(
              std::make_unique<Engine::Window>(Engine::Window::Options{"test", width, height, true, false})),
          renderer(std::make_unique<Engine::Renderer>(*window)) {}
    ~DrawingTest() override {
        Stop();
        renderer.reset();
        window.reset();
    }

private:
    EnvironmentVariable _driver;

protected:
    std::unique_ptr<Engine::Window> window;
    std::unique_ptr<Engine::Renderer> renderer;
};

}  // namespace Tests
