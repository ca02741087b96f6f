#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Loading/Template.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "QuestEngine/World/Herd/Taming/AllyInfo.h"
#include "QuestEngine/World/Herd/Taming/IAlly.h"

namespace QuestEngine {

/// The player's side of the herd: remembers the animal the player's detector noticed last, offers
/// to tame it or, when it is tamed, to have a young one with it, and does either when asked. Loads
/// the herd store when enabled and stores it when disabled.
class AllyController : public Engine::Component {
public:
    /// Metres ahead of the player where a young animal is made.
    static constexpr int _distanceFromSpawnChild = 5;

    static void Describe(Engine::Type<AllyController>& type);

    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

    /// An entity without an IAlly is passed over.
    void OnAllyDetected(Engine::Entity* entity);
    void OnAllyLosed(Engine::Entity* entity);
    void OnAllyDetected(IAlly* ally);
    /// A tamed animal stays remembered, so the young offer keeps pointing at it.
    void OnAllyLosed(IAlly* ally);
    /// Tames the remembered animal into a free slot; nothing for one that is tamed already.
    void TryMakeTame();
    /// Makes a young animal ahead of the player that follows the remembered one; the herd counts it
    /// once it is named.
    void TryMakeChild();

    IAlly* DetectedAlly() const { return detectedAlly.Get(); }

private:
    Engine::Ref<AllyInfo> _allyInfo;
    Engine::Ref<GameCore::TransformVariable> _playerTransform;
    Engine::Ref<Engine::Template> child;
    Engine::Ref<GameCore::TransformRuntimeSet> _freeAlies;
    Engine::Ref<GameCore::TransformRuntimeSet> _tamedAlies;
    GameCore::WiredEvent _onFindAllyFromTame;
    GameCore::WiredEvent _onFindAllyFromChild;
    GameCore::WiredEventEntity _onTryMakeChild;
    Engine::Ref<IAlly> detectedAlly;
};

}  // namespace QuestEngine
