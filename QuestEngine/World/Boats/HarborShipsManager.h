#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Flow/Routine.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"

namespace QuestEngine {

/// Keeps the ship waiting at the berth nearest to the player, looking again every second, until
/// Checking is turned off; turning it on again later does not bring the watch back.
class HarborShipsManager : public Engine::Component {
public:
    static void Describe(Engine::Type<HarborShipsManager>& type);

    void FirstFrame() override;

    bool Checking() const { return _checking; }
    void SetChecking(bool checking) { _checking = checking; }

private:
    Engine::Routine FollowPlayer();

    Engine::Ref<Engine::Transform> _player;
    Engine::Ref<Engine::Transform> _ship;
    Engine::Ref<GameCore::TransformRuntimeSet> _startPoints;
    bool _checking = true;
};

}  // namespace QuestEngine
