#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"

namespace QuestEngine {

/// Walks a trail marker to its target over the navigation mesh with the agent of its own entity. A
/// marker that has fallen off the mesh starts again from the mesh point nearest the player.
class AllyNavigationMover : public Engine::Component {
public:
    static void Describe(Engine::Type<AllyNavigationMover>& type);

    void Woken() override;
    void EveryFrame() override;

    /// Null leaves the marker standing where it is.
    void SetTarget(Engine::Transform* newTarget) { _currentTarget = newTarget; }
    /// Metres along the mesh from the marker to its target (to the world origin without one); 0 when
    /// no path can be found.
    float DistanceToTarget() const;
    /// Seconds the walk takes at the agent's speed, never less than half a second.
    float TimeToTarget() const;
    /// Switches the agent back on at the mesh point nearest the player.
    void FixAgentPosition();
    /// Puts an agent named "Target" on the mesh near (100, 20, 100), to see by hand that the scene's
    /// mesh is there.
    void ValidateNamvMesh();

    bool IsFixingAgent() const { return _fixingAgent; }

private:
    Engine::Ref<GameCore::TransformVariable> _player;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Transform> _currentTarget;
    bool _fixingAgent = false;
};

}  // namespace QuestEngine
