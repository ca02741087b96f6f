#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Types/Type.h"

struct dtCrowdAgent;

namespace Engine {

class NavMeshSurface;

namespace Detail {
struct NavMeshData;
}

/// Walks its entity over the navigation mesh to a destination, keeping clear of the other agents,
/// setting it on the ground and turning it the way it goes. It moves once a frame (see Navigation).
///
/// Enabled within its reach of a mesh (twice its radius across, its height up and down), it stands
/// on the mesh; farther away it is not on the mesh and does not move until it is warped onto one or a
/// mesh is baked under it. Moving its entity by hand moves it too, off the mesh if the new place is.
class NavMeshAgent : public Component {
public:
    static void Describe(Type<NavMeshAgent>& type);

    NavMeshAgent() = default;
    /// A copy takes the settings, not the place on a mesh or the path.
    NavMeshAgent(const NavMeshAgent& other);

    void Enabled() override;
    void Disabled() override;

    /// Sets off for the mesh point nearest the target. False, and nothing changes, when the agent is
    /// not on the mesh or the target is not near it.
    bool SetDestination(glm::vec3 target);
    bool SetDestination(Transform* target);
    /// The last destination set, or the entity's position when none is.
    glm::vec3 Destination() const;
    /// Moves the agent at once to the mesh point nearest the position (within its reach), dropping its
    /// path. False, and nothing changes, when there is none.
    bool Warp(glm::vec3 position);
    /// Forgets the destination; the agent slows to a stop.
    void ResetPath();
    /// A path from the agent to the target, now; false when the agent is not on the mesh.
    bool CalculatePath(glm::vec3 target, NavMeshPath& path) const;

    bool IsOnNavMesh() const;
    bool HasPath() const;
    /// The path to the destination is still being looked for.
    bool PathPending() const;
    NavMeshPathStatus PathStatus() const;
    /// Metres along the path to its end; 0 without a path, the largest float while it is pending.
    float RemainingDistance() const;
    glm::vec3 Velocity() const;
    /// A stopped agent slows to a stop and keeps its path.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped) { _stopped = stopped; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed);
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration);
    /// Degrees a second.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float degrees) { _angularSpeed = degrees; }
    /// The agent stops this far short of the end of its path.
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    /// Brakes to arrive at the end of the path; without, it keeps its speed until there.
    bool AutoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool brake) { _autoBraking = brake; }
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    /// The areas it may walk on: bit n for area n.
    int AreaMask() const { return _areaMask; }
    void SetAreaMask(int mask);

    // For the run's navigation.
    NavMeshSurface* Surface() const;
    /// Stands on the mesh nearest the entity, or on none; a destination it had is asked for again.
    void Seat();
    /// Its mesh is gone; it stands on none and keeps its destination.
    void Forget();
    /// Before the crowd moves: follows a move of the entity by hand and sets the speed for the frame.
    void BeforeStep();
    /// After: puts the entity where the agent is and turns it.
    void AfterStep(float seconds);

private:
    Detail::NavMeshData* Data() const;
    dtCrowdAgent* Agent() const;
    bool Place(glm::vec3 position, bool keepDestination);
    void Leave();
    bool Request(glm::vec3 target);
    void ParamsChanged();
    glm::vec3 Reach() const;

    float _speed = 3.5f;
    float _acceleration = 8;
    float _angularSpeed = 120;
    float _stoppingDistance = 0;
    bool _autoBraking = true;
    float _radius = 0.5f;
    float _height = 2;
    int _areaMask = NavMesh::AllAreas;

    Ref<NavMeshSurface> _surface;
    int _index = -1;
    glm::vec3 _placed{0};  // where it last put its entity
    glm::vec3 _destination{0};
    bool _hasDestination = false;
    bool _stopped = false;
    bool _paramsChanged = false;
};

}  // namespace Engine
