#pragma once
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class NavMeshAgent;
class NavMeshSurface;

/// The run's navigation: its surfaces and agents. It bakes the surfaces waiting for it when a scene
/// has loaded and at the start of each frame, and moves the agents once a frame, after the per-frame
/// hooks and routines and before animation. It joins the run when the first surface or agent is
/// enabled and ends with the run.
class Navigation {
public:
    /// The running engine's, made on first use.
    static Navigation& ForRun();
    /// The running engine's, or null when none was made.
    static Navigation* Running();
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    /// A surface to bake before the next frame.
    void Add(NavMeshSurface& surface);
    void Remove(NavMeshSurface& surface);
    /// The surface's mesh is about to go: its agents leave it.
    void Dropping(NavMeshSurface& surface);
    /// The surface has a new mesh: agents that are on no mesh try to stand on it.
    void Baked(NavMeshSurface& surface);
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);

    /// The enabled surfaces that hold a mesh, in the order they were enabled.
    std::vector<NavMeshSurface*> BakedSurfaces() const;
    void BakePending();
    /// Moves the agents on by this many seconds.
    void Advance(float seconds);

private:
    Navigation() = default;
    std::vector<Ref<NavMeshSurface>> _surfaces;
    std::vector<Ref<NavMeshSurface>> _pending;
    std::vector<Ref<NavMeshAgent>> _agents;
};

}  // namespace Engine
