/*
 * Gives each payload that events carry a short name, so that components, assets and sets can
 * declare event fields without spelling out the template. The names are aliases and not new types:
 * WiredEventSystemObject and WiredEventEngineObject are one type, as are WiredEventGraphic and
 * EngineGventgraphic, so overloads or specialisations cannot tell them apart. Two-payload events
 * pass their arguments in the order listed, for instance the vector first and its Space second.
 * The collision payload is a pointer to const, so a handler reads it without changing it.
 */
#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Forward.h"
#include "Engine/Values/Color.h"
#include "Engine/Values/DateTime.h"
#include "Engine/Values/TimeSpan.h"
#include "Engine/Wiring/WiredEvent.h"

namespace GameCore {

// Declarations are enough here because the aliases only use pointers to these classes. Code that
// looks inside such a payload has to include the header that defines the class. They must stay in
// this namespace, or the aliases would name different, undefined types.
class AudioClipRuntimeSet;
class BoolVariable;
class GameEvent;
class IntVariable;
class Pool;

/// Which space a vector is in, for events that carry one.
enum class Space { World, Self };

// One name per payload, so fields of each kind can be stored with their authored handlers.
// Engine objects travel as pointers that are valid for the call; values travel as values.
using WiredEvent = Engine::WiredEvent<>;
using WiredEventAudioClip = Engine::WiredEvent<Engine::AudioClip*>;
using WiredEventAudioClipRuntimeSet = Engine::WiredEvent<AudioClipRuntimeSet*>;
using WiredEventBool = Engine::WiredEvent<bool>;
using WiredEventBoolVariable = Engine::WiredEvent<BoolVariable*>;
using WiredEventCollision = Engine::WiredEvent<const Engine::Collision*>;
using WiredEventColor = Engine::WiredEvent<Engine::Color>;
using WiredEventDateTime = Engine::WiredEvent<Engine::DateTime>;
using WiredEventFloat = Engine::WiredEvent<float>;
using WiredEventGameEvent = Engine::WiredEvent<GameEvent*>;
using WiredEventEntity = Engine::WiredEvent<Engine::Entity*>;
using WiredEventEntityEntity = Engine::WiredEvent<Engine::Entity*, Engine::Entity*>;
using WiredEventGraphic = Engine::WiredEvent<Engine::Graphic*>;
using EngineGventgraphic = Engine::WiredEvent<Engine::Graphic*>;
using WiredEventInt = Engine::WiredEvent<int>;
using WiredEventIntVariable = Engine::WiredEvent<IntVariable*>;
using WiredEventMaterial = Engine::WiredEvent<Engine::Material*>;
using WiredEventPool = Engine::WiredEvent<Pool*>;
using WiredEventQuaternion = Engine::WiredEvent<glm::quat>;
using WiredEventRectTransform = Engine::WiredEvent<Engine::RectTransform*>;
using WiredEventRigidbody = Engine::WiredEvent<Engine::Rigidbody*>;
using WiredEventAsset = Engine::WiredEvent<Engine::Asset*>;
using WiredEventString = Engine::WiredEvent<std::string>;
using WiredEventStringBoolean = Engine::WiredEvent<std::string, bool>;
using WiredEventStringFloat = Engine::WiredEvent<std::string, float>;
using WiredEventStringInt = Engine::WiredEvent<std::string, int>;
using WiredEventSystemAction = Engine::WiredEvent<std::function<void()>>;
using WiredEventSystemObject = Engine::WiredEvent<Engine::Object*>;
using WiredEventTimeSpan = Engine::WiredEvent<Engine::TimeSpan>;
using WiredEventTransform = Engine::WiredEvent<Engine::Transform*>;
using WiredEventWiredEvent = Engine::WiredEvent<WiredEvent*>;
using WiredEventEngineObject = Engine::WiredEvent<Engine::Object*>;
using WiredEventVector2 = Engine::WiredEvent<glm::vec2>;
using WiredEventVector3 = Engine::WiredEvent<glm::vec3>;
using WiredEventVector3Space = Engine::WiredEvent<glm::vec3, Space>;
using WiredEventVector4 = Engine::WiredEvent<glm::vec4>;

}  // namespace GameCore
