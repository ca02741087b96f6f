/*
 * Gives quest tests a scene with a recorder in it and short ways to reach entities, components and
 * assets by path. A test calls Run once its asset files are written, acts on what At and On
 * return, and compares Take with the expected entries.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Entity.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/QuestEngine/Quests/QuestRecorder.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using Strings = std::vector<std::string>;

/// A scene of quest pieces with a QuestRecorder on /Log.
class QuestTest : public EngineTest {
protected:
    QuestTest() { QuestRecorder::Prepare(); }
    void Run(const std::string& entities, bool saved = false) {
        // The text is appended to the entities list, so its items need a two-space indent to line
        // up with Log.
        Write("Scenes/Main.yaml",
              "entities:\n  - name: Log\n    components: [{QuestRecorder: {}}]\n" + entities);
        Start(saved).LoadScene("Main");
    }
    // The path must exist: a missing entity is not reported but dereferenced.
    Engine::Entity& At(const std::string& path) { return *Engine().ActiveScene().Find(path); }
    template <class T>
    T& On(const std::string& path) {
        return *At(path).GetComponent<T>();
    }
    template <class T>
    T& Asset(const std::string& path) {
        return Engine().Assets().Load<T>(path);
    }
    // Empties the journal as it returns it, so each call yields only the entries since the last
    // one.
    Strings Take() { return std::exchange(Recorder::Journal(), {}); }
};

}  // namespace Tests
