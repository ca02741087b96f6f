#include "GameCore/Foundation/Events/RegisterEventTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Events/CalledWiredEvents.h"
#include "GameCore/Foundation/Events/GameEvents.h"
#include "GameCore/Foundation/Events/WiredEventVariable.h"

namespace GameCore {

void RegisterEventTypes() {
    using Engine::Register;
    Register<GameEvent>("GameCore.GameEvent");
    Register<GameEventListener>("GameCore.GameEventListener");
    Register<GameEventBool>("GameCore.GameEventBool");
    Register<GameEventListernerBool>("GameCore.GameEventListernerBool");
    Register<GameEventGameEvent>("GameCore.GameEventGameEvent");
    Register<GameEventListenerGameEvent>("GameCore.GameEventListenerGameEvent");
    Register<GameEventEntity>("GameCore.GameEventEntity");
    Register<GameEventListenerEntity>("GameCore.GameEventListenerEntity");
    Register<GameEventEntityEntity>("GameCore.GameEventEntityEntity");
    Register<GameEventListenerEntityEntity>("GameCore.GameEventListenerEntityEntity");
    Register<GameEventInt>("GameCore.GameEventInt");
    Register<GameEventListernerInt>("GameCore.GameEventListernerInt");
    Register<GameEventString>("GameCore.GameEventString");
    Register<GameEventListenerString>("GameCore.GameEventListenerString");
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

    Register<WiredEventVariable>("GameCore.WiredEventVariable");

    Register<OnApplicationPauseWiredEvent>("GameCore.OnApplicationPauseWiredEvent");
    Register<OnClickWiredEvent>("GameCore.OnClickWiredEvent");
    Register<WiredEventRaiser>("GameCore.WiredEventRaiser");
    Register<TestAction>("GameCore.TestAction");
}

}  // namespace GameCore
