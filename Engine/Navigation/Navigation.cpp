/*
 * Keeps the run's surfaces and agents in lists of refs and drives them from callbacks on the
 * runtime. An enabled surface waits in the pending list until BakePending runs, on a scene load or
 * in the Input phase; Baked then takes it off that list and seats agents that have no mesh.
 * Advance works in the Routines phase in three passes: agents prepare, the crowds move, agents
 * take up the result.
 */
#include "Engine/Navigation/Navigation.h"

#include <algorithm>
#include <memory>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {
namespace {

Navigation* running = nullptr;

// Drops dead refs along with the item, so the lists tidy themselves on each Add or Remove. Calling
// it before an append keeps an item from being listed twice.
template <class T>
void forget(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&item](const Ref<T>& ref) { return !ref || ref.Get() == &item; });
}

}  // namespace

Navigation& Navigation::ForRun() {
    if (running) return *running;
    // The run's callbacks own the system, so it goes with the run.
    std::shared_ptr<Navigation> system(new Navigation);
    // A plain pointer beside the shared one: it must not keep the system alive, and the destructor
    // resets it so that the next run makes its own.
    running = system.get();
    Runtime& runtime = Runtime::Current();
    runtime.SceneLoaded.Add([system](Scene&) { system->BakePending(); });
    runtime.OnPhase(FramePhase::Input, [system] { system->BakePending(); });
    runtime.OnPhase(FramePhase::Routines, [system] { system->Advance(Time::DeltaTime()); });
    return *system;
}

Navigation* Navigation::Running() {
    return running;
}

Navigation::~Navigation() {
    if (running == this) running = nullptr;
}

void Navigation::Add(NavMeshSurface& surface) {
    forget(_surfaces, surface);
    forget(_pending, surface);
    _surfaces.emplace_back(&surface);
    _pending.emplace_back(&surface);
}

void Navigation::Remove(NavMeshSurface& surface) {
    // Agents must let go while the surface still has its mesh, so this comes before the lists
    // change.
    Dropping(surface);
    forget(_surfaces, surface);
    forget(_pending, surface);
}

void Navigation::Dropping(NavMeshSurface& surface) {
    for (size_t i = 0; i < _agents.size(); ++i) {
        NavMeshAgent* agent = _agents[i].Get();
        if (agent && agent->Surface() == &surface) agent->Forget();
    }
}

void Navigation::Baked(NavMeshSurface& surface) {
    forget(_pending, surface);
    for (size_t i = 0; i < _agents.size(); ++i) {
        NavMeshAgent* agent = _agents[i].Get();
        if (agent && agent->IsActiveAndEnabled() && !agent->IsOnNavMesh()) agent->Seat();
    }
}

void Navigation::Add(NavMeshAgent& agent) {
    forget(_agents, agent);
    _agents.emplace_back(&agent);
}

void Navigation::Remove(NavMeshAgent& agent) {
    forget(_agents, agent);
}

std::vector<NavMeshSurface*> Navigation::BakedSurfaces() const {
    std::vector<NavMeshSurface*> baked;
    for (const Ref<NavMeshSurface>& ref : _surfaces) {
        NavMeshSurface* surface = ref.Get();
        if (surface && surface->HasData()) baked.push_back(surface);
    }
    return baked;
}

void Navigation::BakePending() {
    // A bake may enable or disable things; take the list first.
    std::vector<Ref<NavMeshSurface>> pending = std::move(_pending);
    // A moved-from vector has no promised content; clearing it makes sure that surfaces added
    // during the bakes start a fresh list.
    _pending.clear();
    for (const Ref<NavMeshSurface>& ref : pending) {
        if (NavMeshSurface* surface = ref.Get(); surface && surface->IsActiveAndEnabled())
            surface->BuildNavMesh();
    }
}

void Navigation::Advance(float seconds) {
    if (seconds <= 0) return;
    // A fault in one agent (a terrain that cannot be read, say) is logged with it; the rest go on.
    std::vector<Ref<NavMeshAgent>> agents = _agents;
    for (const Ref<NavMeshAgent>& ref : agents) {
        if (NavMeshAgent* agent = ref.Get())
            Lifecycle::Guard("navigation", agent, [agent] { agent->BeforeStep(); });
    }
    for (NavMeshSurface* surface : BakedSurfaces())
        surface->Data()->crowd->update(seconds, nullptr);
    for (const Ref<NavMeshAgent>& ref : agents) {
        if (NavMeshAgent* agent = ref.Get())
            Lifecycle::Guard("navigation", agent, [agent, seconds] { agent->AfterStep(seconds); });
    }
}

}  // namespace Engine
