/*
 * Collects the physics hooks that reach the probes into one process-wide list, and lets tests
 * start a scene, step it and read the list back as text. The fixture clears the list when it is
 * built, so notes do not leak from one test into the next. A note is stored first and then handed
 * to the probe's callback, which may change the scene while the step is still reporting.
 */
#include "Tests/Engine/Physics/PhysicsProbe.h"

#include "Engine/Core/Entity.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Types/Register.h"

namespace Tests {

void PhysicsProbe::Describe(Engine::Type<PhysicsProbe>& type) {
    type.Field("quiet", &PhysicsProbe::quiet);
}

std::vector<PhysicsNote>& PhysicsProbe::Notes() {
    static std::vector<PhysicsNote> notes;
    return notes;
}

void PhysicsProbe::Note(const char* what, Engine::Collider& other, const Engine::Collision* collision) {
    PhysicsNote note;
    note.who = GetEntity().Name();
    note.what = what;
    note.other = other.GetEntity().Name();
    note.step = Engine::PhysicsWorld::Current().StepCount();
    if (collision) {
        note.normal = collision->Normal();
        note.relativeVelocity = collision->RelativeVelocity();
        note.contacts = collision->Contacts().size();
    }
    // A quiet probe keeps its stays out of the list, but onNote still gets them. The callback
    // receives the local note, not the list's element, so it stays valid if the list grows.
    if (!quiet || note.what.find("Stay") == std::string::npos) Notes().push_back(note);
    if (onNote) onNote(*this, note);
}

void RegisterPhysicsProbe() {
    // The static's initialiser runs once per process, so each fixture may call this.
    static const bool done = [] {
        Engine::Register<PhysicsProbe>("Tests.PhysicsProbe");
        return true;
    }();
    (void)done;
}

void PhysicsTest::StartScene(const std::string& yaml) {
    Write("Scenes/Main.yaml", yaml);
    Start().LoadScene("Main");
}

void PhysicsTest::Steps(int count) {
    for (int i = 0; i < count; ++i)
        Engine().Frame(0.02f);
}

Engine::Entity& PhysicsTest::At(const std::string& path) {
    Engine::Entity* entity = Engine().ActiveScene().Find(path);
    if (!entity) throw std::logic_error("no entity at " + path);
    return *entity;
}

uint64_t PhysicsTest::StepCount() {
    return Engine().GetPhysics().StepCount();
}

std::vector<std::string> PhysicsTest::Texts(const std::string& who, bool withStays) {
    std::vector<std::string> texts;
    for (const PhysicsNote& note : PhysicsProbe::Notes()) {
        if (!who.empty() && note.who != who) continue;
        if (!withStays && note.what.find("Stay") != std::string::npos) continue;
        texts.push_back(note.Text());
    }
    return texts;
}

}  // namespace Tests
