#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "QuestEngine/World/Records/PlayerInfo.h"

namespace QuestEngine {

/// Restores the player's record when enabled, hands it to the record-taking components of the
/// player's entity on its first frame, and stores it when disabled.
class PlayerInitializer : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerInitializer>& type);

    void Enabled() override;
    void FirstFrame() override;
    void Disabled() override;

private:
    Engine::Ref<PlayerInfo> _playerInfo;
    Engine::Ref<Engine::Entity> _playerEntity;
    GameCore::WiredEvent OnPlyerInitialized;
};

}  // namespace QuestEngine
