#pragma once
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "Engine/Core/Entity.h"
#include "Engine/UI/Interface.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// An engine running one scene of interface elements in a window of a chosen size, with taps and
/// drags fed as pointer reports.
class InterfaceTest : public EngineTest {
protected:
    void StartScene(const std::string& yaml, glm::ivec2 screen = {1920, 1080}) {
        Write("Scenes/Ui.yaml", yaml);
        Start();
        Engine::Interface::SetScreenSize(screen);
        Engine().LoadScene("Ui");
        Frames(1);
    }
    Engine::Entity& At(const std::string& path) {
        Engine::Entity* found = Engine().ActiveScene().Find(path);
        if (!found) throw std::logic_error("no entity at " + path);
        return *found;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* found = At(path).GetComponent<T>();
        if (!found) throw std::logic_error("no such component at " + path);
        return *found;
    }
    static void Press(glm::vec2 at, int finger = 0) {
        Engine::Interface::Pointer(finger, at, Engine::PointerPhase::Began);
    }
    static void Move(glm::vec2 at, int finger = 0) {
        Engine::Interface::Pointer(finger, at, Engine::PointerPhase::Moved);
    }
    static void Lift(glm::vec2 at, int finger = 0) {
        Engine::Interface::Pointer(finger, at, Engine::PointerPhase::Ended);
    }
    static void Tap(glm::vec2 at) {
        Press(at);
        Lift(at);
    }
    /// Presses at `from`, moves to `to` in `steps` reports a frame apart, and lifts there unless asked not
    /// to.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 10, bool lift = true) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        if (lift) Lift(to);
    }
};

}  // namespace Tests
