#pragma once
#include <stdexcept>
#include <string>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// An engine on a scene written by the test, with the recorder for wires.
class WorldTest : public EngineTest {
protected:
    WorldTest() { Recorder::Prepare(); }

    /// Starts an engine (with settings on disk when `saved`) on a scene written here.
    void Open(const std::string& yaml, bool saved = false) {
        Write("Scenes/Main.yaml", yaml);
        Start(saved).LoadScene("Main");
    }
    Engine::Entity& At(const std::string& path) {
        Engine::Entity* entity = Engine().ActiveScene().Find(path);
        if (!entity) throw std::logic_error("no entity at " + path);
        return *entity;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* found = At(path).GetComponent<T>();
        if (!found) throw std::logic_error("no such component at " + path);
        return *found;
    }
    template <class T>
    T& Asset(const std::string& path) {
        return Engine().Assets().Load<T>(path);
    }
    std::vector<std::string>& Journal() { return Recorder::Journal(); }
};

}  // namespace Tests
