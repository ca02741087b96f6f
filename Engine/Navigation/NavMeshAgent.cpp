/*
 * Moves an entity by way of a Detour crowd: the component keeps the settings and the destination,
 * while the crowd agent at _index in _surface's mesh holds the live position, velocity and path.
 * Place puts it into the nearest baked mesh and Request gives the crowd a target. Each frame
 * BeforeStep has to run before the crowd moves, to take in moves by hand and set the speed, and
 * AfterStep after it, to copy the result onto the entity.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <DetourCommon.h>

#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Values/Math.h"

namespace Engine {
namespace {

// Settings can hold whatever a setter was given, so NaN, infinity and negatives all become 0
// before the crowd sees them. An infinite speed therefore stands still.
float nonNegative(float value) {
    return std::isfinite(value) && value > 0 ? value : 0;
}

bool finite(glm::vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

/// Below this the agent is standing, and keeps the way it faces.
constexpr float turningSpeed = 0.05f;
/// Closer than this to where it stops, it has arrived.
constexpr float arrived = 0.01f;

// maxSpeed is passed in instead of read from the agent because BeforeStep changes it for stopping
// and braking. Radius and height stay at 1 cm or more; a radius of 0.5 gives a collision range of
// 6 m and a path optimization range of 15 m.
dtCrowdAgentParams paramsFor(const NavMeshAgent& agent, float maxSpeed, int slot) {
    dtCrowdAgentParams params{};
    params.radius = std::max(nonNegative(agent.Radius()), 0.01f);
    params.height = std::max(nonNegative(agent.Height()), 0.01f);
    params.maxAcceleration = nonNegative(agent.Acceleration());
    params.maxSpeed = maxSpeed;
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    // Agents steer round each other and are pushed apart when they touch; the crowd's separation,
    // which keeps them metres apart, is left off.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = static_cast<unsigned char>(slot);
    return params;
}

// The slot belongs to one mesh, so Place looks it up again for each mesh joined. The fallback,
// slot 0, is the one BuildNavMeshData opens to all areas.
int slotFor(Detail::NavMeshData& data, const NavMeshAgent& agent) {
    const int slot = data.FilterSlot(agent.AreaMask());
    if (slot >= 0) return slot;
    Log::Error(
        "a navigation mesh tells apart at most 16 area masks among its agents; this one walks all areas",
        agent.Path());
    return 0;
}

}  // namespace

// What data may reach:
//   fields      speed acceleration angularSpeed stoppingDistance autoBraking radius height areaMask
//   calls       SetDestination(position) SetDestination(transform) Warp(position) ResetPath
//   properties  destination speed acceleration angularSpeed stoppingDistance autoBraking radius height
//               areaMask isStopped enabled, and isOnNavMesh hasPath pathPending pathStatus
//               remainingDistance velocity to read
void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    using Agent = NavMeshAgent;
    type.Field("speed", &Agent::_speed)
        .Field("acceleration", &Agent::_acceleration)
        .Field("angularSpeed", &Agent::_angularSpeed)
        .Field("stoppingDistance", &Agent::_stoppingDistance)
        .Field("autoBraking", &Agent::_autoBraking)
        .Field("radius", &Agent::_radius)
        .Field("height", &Agent::_height)
        .Field("areaMask", &Agent::_areaMask)
        .Operation("SetDestination", static_cast<bool (Agent::*)(glm::vec3)>(&Agent::SetDestination))
        .Operation("SetDestination", static_cast<bool (Agent::*)(Transform*)>(&Agent::SetDestination))
        .Operation("Warp", &Agent::Warp)
        .Operation("ResetPath", &Agent::ResetPath)
        .Property("destination", &Agent::Destination,
                  static_cast<bool (Agent::*)(glm::vec3)>(&Agent::SetDestination))
        .Property("speed", &Agent::Speed, &Agent::SetSpeed)
        .Property("acceleration", &Agent::Acceleration, &Agent::SetAcceleration)
        .Property("angularSpeed", &Agent::AngularSpeed, &Agent::SetAngularSpeed)
        .Property("stoppingDistance", &Agent::StoppingDistance, &Agent::SetStoppingDistance)
        .Property("autoBraking", &Agent::AutoBraking, &Agent::SetAutoBraking)
        .Property("radius", &Agent::Radius, &Agent::SetRadius)
        .Property("height", &Agent::Height, &Agent::SetHeight)
        .Property("areaMask", &Agent::AreaMask, &Agent::SetAreaMask)
        .Property("isStopped", &Agent::IsStopped, &Agent::SetStopped)
        .Property("enabled", &Agent::IsEnabled, &Agent::SetEnabled)
        .Property("isOnNavMesh", &Agent::IsOnNavMesh)
        .Property("hasPath", &Agent::HasPath)
        .Property("pathPending", &Agent::PathPending)
        .Property("pathStatus", &Agent::PathStatus)
        .Property("remainingDistance", &Agent::RemainingDistance)
        .Property("velocity", &Agent::Velocity);
}

// _surface and _index keep their defaults: with a copied index two components would share one
// crowd agent, and the first to leave would remove it from under the other.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      _speed(other._speed),
      _acceleration(other._acceleration),
      _angularSpeed(other._angularSpeed),
      _stoppingDistance(other._stoppingDistance),
      _autoBraking(other._autoBraking),
      _radius(other._radius),
      _height(other._height),
      _areaMask(other._areaMask) {}

void NavMeshAgent::Enabled() {
    Navigation::ForRun().Add(*this);
    Place(GetTransform().Position(), false);
}

void NavMeshAgent::Disabled() {
    Leave();
    _hasDestination = false;
    if (Navigation* navigation = Navigation::Running()) navigation->Remove(*this);
}

NavMeshSurface* NavMeshAgent::Surface() const {
    return _surface.Get();
}

Detail::NavMeshData* NavMeshAgent::Data() const {
    NavMeshSurface* surface = _surface.Get();
    return surface && _index >= 0 ? surface->Data() : nullptr;
}

// The crowd hands out a pointer even for a free slot, hence the test of active. Fetch it again
// after Place or Leave, which may change the slot or the crowd.
dtCrowdAgent* NavMeshAgent::Agent() const {
    Detail::NavMeshData* data = Data();
    dtCrowdAgent* agent = data ? data->crowd->getEditableAgent(_index) : nullptr;
    return agent && agent->active ? agent : nullptr;
}

glm::vec3 NavMeshAgent::Reach() const {
    return Detail::NavMeshData::Reach(nonNegative(_radius), nonNegative(_height));
}

// Looks through every baked surface and takes the nearest point within Reach; on a tie the earlier
// surface stays. When no point is found it returns before touching the current place.
bool NavMeshAgent::Place(glm::vec3 position, bool keepDestination) {
    Navigation* navigation = Navigation::Running();
    if (!navigation || !finite(position)) return false;
    const dtQueryFilter filter = Detail::FilterFor(_areaMask);
    NavMeshSurface* best = nullptr;
    glm::vec3 point(0);
    for (NavMeshSurface* surface : navigation->BakedSurfaces()) {
        glm::vec3 nearest;
        if (!surface->Data()->Nearest(position, Reach(), filter, nearest)) continue;
        if (!best || Distance(position, nearest) < Distance(position, point)) {
            best = surface;
            point = nearest;
        }
    }
    if (!best) return false;
    // The old crowd agent has to go first: _index is about to be overwritten, and without the
    // removal it would stay behind in its crowd, with nothing steering it.
    Leave();
    Detail::NavMeshData& data = *best->Data();
    const dtCrowdAgentParams params =
        paramsFor(*this, _stopped ? 0 : nonNegative(_speed), slotFor(data, *this));
    const int index = data.crowd->addAgent(Detail::Ptr(point), &params);
    if (index < 0) {
        Log::Error("a navigation mesh takes at most " + std::to_string(Detail::crowdCapacity) + " agents",
                   Path());
        return false;
    }
    _surface = best;
    _index = index;
    _paramsChanged = false;
    point.y = data.GroundHeight(point);
    GetTransform().SetPosition(point);
    // Read back instead of copied from point, so that BeforeStep does not take rounding in the
    // transform for a move by hand.
    _placed = GetTransform().Position();
    // Request works through Agent(), so this must follow the setting of _surface and _index. A
    // destination with no mesh near it is dropped.
    if (keepDestination && _hasDestination) _hasDestination = Request(_destination);
    return true;
}

void NavMeshAgent::Seat() {
    Place(GetTransform().Position(), true);
}

void NavMeshAgent::Forget() {
    _surface = nullptr;
    _index = -1;
}

// Removal comes first because Data() needs the fields that Forget clears.
void NavMeshAgent::Leave() {
    if (Detail::NavMeshData* data = Data()) data->crowd->removeAgent(_index);
    Forget();
}

bool NavMeshAgent::Request(glm::vec3 target) {
    dtCrowdAgent* agent = Agent();
    if (!agent || !finite(target)) return false;
    Detail::NavMeshData& data = *Data();
    // This is the filter the crowd agent was registered with, so a changed area mask counts from
    // the next BeforeStep on.
    const dtQueryFilter* filter = data.crowd->getFilter(agent->params.queryFilterType);
    glm::vec3 point;
    // A destination may lie a little farther off the mesh than the agent itself.
    const dtPolyRef ref = data.Nearest(target, Reach() * 2.0f, *filter, point);
    if (!ref) return false;
    // A target that moved a little (one being followed) slides the end of the path along the mesh
    // instead of searching again.
    const bool complete = agent->corridor.getLastPoly() == agent->targetRef;
    // Sliding needs a finished, complete path, as a partial one does not end at its target. With a
    // radius of 0.5 a target that moved 0.3 m slides, and one that moved 0.8 m is searched for
    // again.
    if (agent->targetState == DT_CROWDAGENT_TARGET_VALID && complete &&
        Distance(point, Detail::Vec(agent->targetPos)) < std::max(nonNegative(_radius), 0.1f)) {
        agent->corridor.moveTargetPosition(Detail::Ptr(point), data.query, filter);
        // An edge of the mesh can stop the slide short. Only when it got there do targetPos and
        // targetRef follow, since PathStatus compares targetRef with the corridor's last polygon;
        // otherwise a full search is requested below.
        if (Distance(Detail::Vec(agent->corridor.getTarget()), point) < 0.01f) {
            dtVcopy(agent->targetPos, agent->corridor.getTarget());
            agent->targetRef = agent->corridor.getLastPoly();
            return true;
        }
    }
    // Only queues the search: the path appears during later crowd updates, and PathPending holds
    // until then.
    return data.crowd->requestMoveTarget(_index, ref, Detail::Ptr(point));
}

// Keeps the point as asked for, not the mesh point found, so that Place can ask for it again on
// another mesh.
bool NavMeshAgent::SetDestination(glm::vec3 target) {
    if (!Request(target)) return false;
    _destination = target;
    _hasDestination = true;
    return true;
}

bool NavMeshAgent::SetDestination(Transform* target) {
    return target && SetDestination(target->Position());
}

glm::vec3 NavMeshAgent::Destination() const {
    return _hasDestination ? _destination : GetTransform().Position();
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    if (!Place(position, false)) return false;
    _hasDestination = false;
    return true;
}

void NavMeshAgent::ResetPath() {
    if (Agent()) Data()->crowd->resetMoveTarget(_index);
    _hasDestination = false;
}

bool NavMeshAgent::CalculatePath(glm::vec3 target, NavMeshPath& path) const {
    path.ClearCorners();
    const dtCrowdAgent* agent = Agent();
    if (!agent) return false;
    const Detail::NavMeshData& data = *Data();
    return data.Path(Detail::Vec(agent->npos), target, Reach(),
                     *data.crowd->getFilter(agent->params.queryFilterType), path);
}

bool NavMeshAgent::IsOnNavMesh() const {
    const dtCrowdAgent* agent = Agent();
    return agent && agent->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavMeshAgent::HasPath() const {
    const dtCrowdAgent* agent = Agent();
    return agent && agent->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::PathPending() const {
    const dtCrowdAgent* agent = Agent();
    return agent && (agent->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                     agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                     agent->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
    if (!HasPath()) return NavMeshPathStatus::PathInvalid;
    const dtCrowdAgent* agent = Agent();
    return agent->corridor.getLastPoly() == agent->targetRef ? NavMeshPathStatus::PathComplete
                                                             : NavMeshPathStatus::PathPartial;
}

// Pending is tested first: HasPath is false then too, and a result of 0 would look like having
// arrived.
float NavMeshAgent::RemainingDistance() const {
    if (PathPending()) return std::numeric_limits<float>::max();
    if (!HasPath()) return 0;
    const dtCrowdAgent* agent = Agent();
    constexpr int maxCorners = 256;
    std::vector<float> corners(maxCorners * 3);
    int count = 0;
    // Fills x, y, z triples with the corners from the agent to the path's end, 256 at most.
    // Corners (0,0,0), (3,0,4) and (3,0,10) give 5 + 6 = 11 m.
    Data()->query->findStraightPath(agent->npos, agent->corridor.getTarget(), agent->corridor.getPath(),
                                    agent->corridor.getPathCount(), corners.data(), nullptr, nullptr, &count,
                                    maxCorners);
    float length = 0;
    for (int i = 1; i < count; ++i)
        length += Distance(Detail::Vec(&corners[static_cast<size_t>(i - 1) * 3]),
                           Detail::Vec(&corners[static_cast<size_t>(i) * 3]));
    return length;
}

glm::vec3 NavMeshAgent::Velocity() const {
    const dtCrowdAgent* agent = Agent();
    return agent ? Detail::Vec(agent->vel) : glm::vec3(0);
}

void NavMeshAgent::SetSpeed(float speed) {
    _speed = speed;
    _paramsChanged = true;
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    _acceleration = acceleration;
    _paramsChanged = true;
}

void NavMeshAgent::SetRadius(float radius) {
    _radius = radius;
    _paramsChanged = true;
}

void NavMeshAgent::SetHeight(float height) {
    _height = height;
    _paramsChanged = true;
}

void NavMeshAgent::SetAreaMask(int mask) {
    _areaMask = mask;
    _paramsChanged = true;
}

void NavMeshAgent::BeforeStep() {
    dtCrowdAgent* agent = Agent();
    if (!agent) return;
    const glm::vec3 here = GetTransform().Position();
    if (Distance(here, _placed) > 0.001f) {
        // Moved by hand: the agent goes along, off the mesh if that is where it now stands.
        if (!Place(here, true)) Leave();
        // Place made a new crowd agent, maybe in another crowd, so the old pointer must not be
        // used any more.
        agent = Agent();
        if (!agent) return;
    }
    Detail::NavMeshData& data = *Data();
    float speed = _stopped ? 0 : nonNegative(_speed);
    const int corners = agent->ncorners;
    // The crowd lists only the next few corners. Unless the last of them is the path's end, the
    // end is farther off and the full speed stands.
    if (agent->targetState == DT_CROWDAGENT_TARGET_VALID && corners > 0 &&
        (agent->cornerFlags[corners - 1] & DT_STRAIGHTPATH_END)) {
        float left = Distance(Detail::Vec(agent->npos), Detail::Vec(agent->cornerVerts));
        for (int i = 1; i < corners; ++i)
            left += Distance(Detail::Vec(&agent->cornerVerts[(i - 1) * 3]),
                             Detail::Vec(&agent->cornerVerts[i * 3]));
        const float stopping = nonNegative(_stoppingDistance);
        // With an acceleration of 8 and no stopping distance, 0.25 m left allows sqrt(2 * 8 *
        // 0.25) = 2 m/s. Without braking and with a radius of 0.5, 0.5 m left doubles the speed,
        // which the crowd's own slowdown halves again; the cap of 4 bounds the factor as the
        // distance nears 0.
        if (left <= stopping + arrived) {
            speed = 0;
        } else if (_autoBraking) {
            // The speed from which the acceleration stops it at the stopping distance.
            speed = std::min(speed, std::sqrt(2 * nonNegative(_acceleration) * (left - stopping)));
        } else if (const float slowing = 2 * nonNegative(_radius); left < slowing) {
            // The crowd slows every agent down over its last two radii; this one keeps going.
            speed *= std::min(slowing / left, 4.0f);
        }
    }
    if (!_paramsChanged && agent->params.maxSpeed == speed) return;
    // The slot is looked up only after a change, so an agent on a mesh out of slots does not log
    // the error each time its speed varies.
    const int slot = _paramsChanged ? slotFor(data, *this) : agent->params.queryFilterType;
    const dtCrowdAgentParams params = paramsFor(*this, speed, slot);
    data.crowd->updateAgentParameters(_index, &params);
    _paramsChanged = false;
}

void NavMeshAgent::AfterStep(float seconds) {
    const dtCrowdAgent* agent = Agent();
    if (!agent) return;
    if (agent->state == DT_CROWDAGENT_STATE_INVALID) {
        Leave();
        return;
    }
    glm::vec3 position = Detail::Vec(agent->npos);
    position.y = Data()->GroundHeight(position);
    Transform& transform = GetTransform();
    transform.SetPosition(position);
    _placed = transform.Position();
    // Height is left out so that a slope does not tilt the entity, and the threshold below also
    // keeps Normalize away from a zero vector. At 120 degrees a second, a frame of 0.05 s turns it
    // by 6 degrees at most.
    const glm::vec3 flat(agent->vel[0], 0, agent->vel[2]);
    if (Magnitude(flat) > turningSpeed && _angularSpeed > 0) {
        transform.SetRotation(
            RotateTowards(transform.Rotation(), LookRotation(Normalize(flat)), _angularSpeed * seconds));
    }
}

}  // namespace Engine
