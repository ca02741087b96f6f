#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/GameEvent.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore {

/// Every frame, raises the events and then invokes the actions whose keys went down in that frame.
/// The keys are scene data.
class KeyboardManger : public Engine::Component {
public:
    struct KeyEvent {
        static void Describe(Engine::Type<KeyEvent>& type);
        /// Raises the event when its key went down in this frame; an entry without an event is skipped.
        void TriggerEvent();

        Engine::Ref<GameEvent> Event;
        Engine::KeyCode key = Engine::KeyCode::None;
    };
    struct KeyAction {
        static void Describe(Engine::Type<KeyAction>& type);
        void TriggerEvent();

        WiredEvent action;
        Engine::KeyCode key = Engine::KeyCode::None;
    };

    static void Describe(Engine::Type<KeyboardManger>& type);
    void EveryFrame() override;

private:
    std::vector<KeyEvent> _keyEvents;
    std::vector<KeyAction> _keyActions;
};

}  // namespace GameCore
