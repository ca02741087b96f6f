#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Types/Type.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

/// One contact or trigger hook as a PhysicsProbe saw it.
struct PhysicsNote {
    std::string who;    // the probe's entity
    std::string what;   // "TriggerEnter", "CollisionStay", ...
    std::string other;  // the other collider's entity
    uint64_t step = 0;  // the physics world's step count when it came
    glm::vec3 normal{0};
    glm::vec3 relativeVelocity{0};
    size_t contacts = 0;

    std::string Text() const { return who + " " + what + " " + other; }
};

/// Writes every physics hook into one shared list, and may act on it.
class PhysicsProbe : public Engine::Component {
public:
    static void Describe(Engine::Type<PhysicsProbe>& type);
    static std::vector<PhysicsNote>& Notes();

    void TriggerEnter(Engine::Collider& other) override { Note("TriggerEnter", other, nullptr); }
    void TriggerStay(Engine::Collider& other) override { Note("TriggerStay", other, nullptr); }
    void TriggerExit(Engine::Collider& other) override { Note("TriggerExit", other, nullptr); }
    void CollisionEnter(const Engine::Collision& c) override { Note("CollisionEnter", c.GetCollider(), &c); }
    void CollisionStay(const Engine::Collision& c) override { Note("CollisionStay", c.GetCollider(), &c); }
    void CollisionExit(const Engine::Collision& c) override { Note("CollisionExit", c.GetCollider(), &c); }

    /// Called after each note is written.
    std::function<void(PhysicsProbe& self, const PhysicsNote& note)> onNote;
    /// Leaves out the Stay hooks.
    bool quiet = false;

private:
    void Note(const char* what, Engine::Collider& other, const Engine::Collision* collision);
};

void RegisterPhysicsProbe();

/// A running engine with the physics probe, stepped one physics step a frame.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        RegisterPhysicsProbe();
        PhysicsProbe::Notes().clear();
    }
    /// Starts an engine on a scene written here.
    void StartScene(const std::string& yaml);
    /// Frames of one physics step each.
    void Steps(int count);
    Engine::Entity& At(const std::string& path);
    template <class T>
    T& Get(const std::string& path) {
        T* found = At(path).GetComponent<T>();
        if (!found) throw std::logic_error("no such component at " + path);
        return *found;
    }
    uint64_t StepCount();
    /// The notes as text, optionally only those of one probe's entity.
    std::vector<std::string> Texts(const std::string& who = "", bool withStays = true);
};

}  // namespace Tests
