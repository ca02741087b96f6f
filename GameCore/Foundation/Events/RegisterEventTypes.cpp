/*
 * Gives the event assets, listener components, lifecycle components and their nested entry types
 * the string names under which the engine registers them. Many of the C++ names used here are
 * aliases of template specialisations, which are not types of their own, so the strings are
 * written out by hand instead of being derived from the types. A type added to this folder's
 * headers is not registered until it gets a line here.
 */
#include "GameCore/Foundation/Events/RegisterEventTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Events/AnimatorCallAnimationEvents.h"
#include "GameCore/Foundation/Events/CalledWiredEvents.h"
#include "GameCore/Foundation/Events/GameEvents.h"
#include "GameCore/Foundation/Events/KeyboardManger.h"
#include "GameCore/Foundation/Events/LifecycleWiredEvents.h"
#include "GameCore/Foundation/Events/VariableChangedEvents.h"
#include "GameCore/Foundation/Events/WiredEventVariable.h"

namespace GameCore {

void RegisterEventTypes() {
    using Engine::Register;
    // This registers the derived class GameEvent, not its base TypedGameEvent<>, which is a
    // different type.
    Register<GameEvent>("GameCore.GameEvent");
    Register<GameEventListener>("GameCore.GameEventListener");
    // The alias stands for TypedGameEvent<Engine::AudioClip*>. A second alias with the same
    // payload list would name the same type, and a line for it would register that type twice.
    Register<GameEventAudioClip>("GameCore.GameEventAudioClip");
    Register<GameEventListenerAudioClip>("GameCore.GameEventListenerAudioClip");
    Register<GameEventAudioClipRuntimeSet>("GameCore.GameEventAudioClipRuntimeSet");
    Register<GameEventListenerAudioClipRuntimeSet>("GameCore.GameEventListenerAudioClipRuntimeSet");
    Register<GameEventBool>("GameCore.GameEventBool");
    Register<GameEventCollision>("GameCore.GameEventCollision");
    Register<GameEventListenerCollision>("GameCore.GameEventListenerCollision");
    // The bool listener is a class of its own, since it adds the inverse flag. The string repeats
    // the class's spelling, Listerner, as does the int listener's below.
    Register<GameEventListernerBool>("GameCore.GameEventListernerBool");
    // This alias is declared next to its listener in GameEventListenerFloat.h, which arrives here
    // through GameEvents.h.
    Register<GameEventFloat>("GameCore.GameEventFloat");
    Register<GameEventListenerFloat>("GameCore.GameEventListenerFloat");
    // The payload of this pair is itself an event asset, a GameEvent pointer.
    Register<GameEventGameEvent>("GameCore.GameEventGameEvent");
    Register<GameEventListenerGameEvent>("GameCore.GameEventListenerGameEvent");
    Register<GameEventEntity>("GameCore.GameEventEntity");
    Register<GameEventListenerEntity>("GameCore.GameEventListenerEntity");
    // Two entity pointers make a different specialisation from the single one above, so this pair
    // needs its own lines.
    Register<GameEventEntityEntity>("GameCore.GameEventEntityEntity");
    Register<GameEventListenerEntityEntity>("GameCore.GameEventListenerEntityEntity");
    Register<GameEventGraphic>("GameCore.GameEventGraphic");
    Register<GameEventListenerGraphic>("GameCore.GameEventListenerGraphic");
    Register<GameEventInt>("GameCore.GameEventInt");
    Register<GameEventListernerInt>("GameCore.GameEventListernerInt");
    Register<GameEventString>("GameCore.GameEventString");
    Register<GameEventListenerString>("GameCore.GameEventListenerString");
    // In the pairs with two payloads the string comes first, and the order of the arguments is
    // part of the type.
    Register<GameEventStringBoolean>("GameCore.GameEventStringBoolean");
    Register<GameEventListenerStringBoolean>("GameCore.GameEventListenerStringBoolean");
    Register<GameEventStringFloat>("GameCore.GameEventStringFloat");
    Register<GameEventListenerStringFloat>("GameCore.GameEventListenerStringFloat");
    Register<GameEventStringInt>("GameCore.GameEventStringInt");
    Register<GameEventListenerStringInt>("GameCore.GameEventListenerStringInt");
    Register<GameEventTransform>("GameCore.GameEventTransform");
    Register<GameEventListenerTransform>("GameCore.GameEventListenerTransform");
    Register<GameEventVector2>("GameCore.GameEventVector2");
    Register<GameEventListenerVector2>("GameCore.GameEventListenerVector2");

    // An asset from a header of its own, which has no listener line beside it.
    Register<WiredEventVariable>("GameCore.WiredEventVariable");

    // From here on the lines follow the component headers, starting with the lifecycle ones.
    Register<OnAwakeWiredEvent>("GameCore.OnAwakeWiredEvent");
    Register<OnStartWiredEvent>("GameCore.OnStartWiredEvent");
    Register<OnEnableWiredEvent>("GameCore.OnEnableWiredEvent");
    Register<OnDisabeWiredEvent>("GameCore.OnDisabeWiredEvent");
    Register<OnEnableOnDisableWiredEvent>("GameCore.OnEnableOnDisableWiredEvent");
    Register<OnStartOnAwakeActions>("GameCore.OnStartOnAwakeActions");
    Register<ComponentSingleCallEvents>("GameCore.ComponentSingleCallEvents");
    Register<OnApplicationPauseWiredEvent>("GameCore.OnApplicationPauseWiredEvent");
    Register<OnClickWiredEvent>("GameCore.OnClickWiredEvent");
    Register<WiredEventRaiser>("GameCore.WiredEventRaiser");
    Register<TestAction>("GameCore.TestAction");
    Register<OnBoolVariableChanged>("GameCore.OnBoolVariableChanged");
    Register<OnFloatVariableChanged>("GameCore.OnFloatVariableChanged");
    Register<OnIntVariableChanged>("GameCore.OnIntVariableChanged");
    // KeyboardManger keeps these two structs in its vectors. They are registered ahead of it, with
    // the outer class as part of their names.
    Register<KeyboardManger::KeyEvent>("GameCore.KeyboardManger.KeyEvent");
    Register<KeyboardManger::KeyAction>("GameCore.KeyboardManger.KeyAction");
    Register<KeyboardManger>("GameCore.KeyboardManger");
    // These last two names have no GameCore prefix, unlike all the others in this function.
    Register<AnimatorCallAnimationEvents::AnimationEventInfo>(
        "AnimatorCallAnimationEvents.AnimationEventInfo");
    Register<AnimatorCallAnimationEvents>("AnimatorCallAnimationEvents");
}

}  // namespace GameCore
