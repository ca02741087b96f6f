#pragma once
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collision.h"
#include "Engine/UI/Graphic.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Events/GameEvent.h"
#include "GameCore/Foundation/Events/GameEventListenerFloat.h"
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "GameCore/Foundation/Sets/AudioClipRuntimeSet.h"

namespace GameCore {

// The typed pairs: an event asset and a listener component per payload. Objects travel as pointers
// valid for the raise.
using GameEventAudioClip = TypedGameEvent<Engine::AudioClip*>;
using GameEventListenerAudioClip = TypedGameEventListener<Engine::AudioClip*>;
using GameEventAudioClipRuntimeSet = TypedGameEvent<AudioClipRuntimeSet*>;
using GameEventListenerAudioClipRuntimeSet = TypedGameEventListener<AudioClipRuntimeSet*>;
using GameEventBool = TypedGameEvent<bool>;
using GameEventCollision = TypedGameEvent<const Engine::Collision*>;
using GameEventListenerCollision = TypedGameEventListener<const Engine::Collision*>;
using GameEventGameEvent = TypedGameEvent<GameEvent*>;
using GameEventListenerGameEvent = TypedGameEventListener<GameEvent*>;
using GameEventEntity = TypedGameEvent<Engine::Entity*>;
using GameEventEntityEntity = TypedGameEvent<Engine::Entity*, Engine::Entity*>;
using GameEventListenerEntityEntity = TypedGameEventListener<Engine::Entity*, Engine::Entity*>;
using GameEventGraphic = TypedGameEvent<Engine::Graphic*>;
using GameEventListenerGraphic = TypedGameEventListener<Engine::Graphic*>;
using GameEventInt = TypedGameEvent<int>;
using GameEventString = TypedGameEvent<std::string>;
using GameEventListenerString = TypedGameEventListener<std::string>;
using GameEventStringBoolean = TypedGameEvent<std::string, bool>;
using GameEventListenerStringBoolean = TypedGameEventListener<std::string, bool>;
using GameEventStringFloat = TypedGameEvent<std::string, float>;
using GameEventListenerStringFloat = TypedGameEventListener<std::string, float>;
using GameEventStringInt = TypedGameEvent<std::string, int>;
using GameEventListenerStringInt = TypedGameEventListener<std::string, int>;
using GameEventTransform = TypedGameEvent<Engine::Transform*>;
using GameEventListenerTransform = TypedGameEventListener<Engine::Transform*>;
using GameEventVector2 = TypedGameEvent<Engine::Vector2>;
using GameEventListenerVector2 = TypedGameEventListener<Engine::Vector2>;

/// Answers with the payload turned over when `inverse` is set; it never logs.
class GameEventListernerBool : public TypedGameEventListener<bool> {
public:
    static void Describe(Engine::Type<GameEventListernerBool>& type);

    void OnEventRaised(bool value) override { _responce.Invoke(value != _inverse); }

private:
    bool _inverse = false;
};

/// With `debug`, logs a line for each handler bound in data before it answers.
class GameEventListernerInt : public TypedGameEventListener<int> {
public:
    static void Describe(Engine::Type<GameEventListernerInt>& type) {
        TypedGameEventListener::Describe(type);
    }

    void OnEventRaised(int value) override;
};

/// Can name its entity after its event.
class GameEventListenerEntity : public TypedGameEventListener<Engine::Entity*> {
public:
    static void Describe(Engine::Type<GameEventListenerEntity>& type);

    /// Gives the entity the event asset's name.
    void Rename();
};

}  // namespace GameCore
