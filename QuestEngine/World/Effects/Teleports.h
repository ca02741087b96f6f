#pragma once
#include <vector>

#include "Engine/Animals/Animal.h"
#include "Engine/Animals/AnimalProxy.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "QuestEngine/Quests/Advertising/ADListener.h"

namespace QuestEngine {

/// Brings the player's animal home once a rewarded advertisement has been shown. From its first
/// frame on it tells wiring whether an advertisement is ready, each time that changes, so that the
/// button is offered only then; Teleport itself does not ask.
class TeleportHomeController : public Engine::Component {
public:
    static void Describe(Engine::Type<TeleportHomeController>& type);

    void FirstFrame() override;

    void Teleport();

private:
    Engine::Ref<Engine::Transform> _home;
    Engine::Ref<Engine::AnimalProxy> _player;
    Engine::Ref<ADListener> _adsListener;
    GameCore::WiredEventBool _onAdsLoaded;
};

/// Puts the player on the nearest of its points, position and rotation.
class TeleportAppleTreeOfferPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<TeleportAppleTreeOfferPopup>& type);

    void Teleport();

private:
    std::vector<Engine::Ref<Engine::Transform>> _points;
    Engine::Ref<GameCore::TransformVariable> _player;
};

}  // namespace QuestEngine
