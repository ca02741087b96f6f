#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"

namespace QuestEngine {

class TutorialButton;

/// One hint of the tutorial: its message, where the hint's panel and arrow go, and optionally one
/// interface button that the player must press. A caught button is lifted out of its place onto a
/// layer above the hint's backdrop until FreeButton puts it back.
class Step : public Engine::Asset {
public:
    static void Describe(Engine::Type<Step>& type);

    const std::string& Message() const { return message; }
    void SetMessage(std::string value) { message = std::move(value); }
    /// x and y: the arrow's anchored position; z: its turn about the screen's axis, in degrees.
    Engine::Vector3 Arrow_value() const { return arrow_value; }
    void SetArrow_value(Engine::Vector3 value) { arrow_value = value; }
    bool Show_arrow() const { return show_arrow; }
    void SetShow_arrow(bool value) { show_arrow = value; }
    Engine::Vector2 Popup_position() const { return popup_position; }
    void SetPopup_position(Engine::Vector2 value) { popup_position = value; }
    Engine::Vector2 ArrowPosition() const { return {arrow_value.x, arrow_value.y}; }
    /// The turn as angles about x, y and z.
    Engine::Vector3 ArrowRotation() const { return {0, 0, arrow_value.z}; }

    void Init(std::string newMessage, Engine::Vector3 arrowValue, Engine::Vector2 popupPosition,
              bool showArrow);
    void Complete() { _onComplete.Invoke(); }

    /// Lifts the target button under `layer` at scale 1 and has a click on it also run
    /// `catchedAction`. Null when the step has no button, or its variable holds none now.
    TutorialButton* CatchButton(Engine::Transform& layer, Engine::Object* owner,
                                std::function<void()> catchedAction);
    /// Puts a caught button back in its place among its old siblings, as it was before.
    void FreeButton();
    /// Authoring: takes over another step's message, arrow and popup position.
    void CopyFrom(Step* newStep);

private:
    std::string message;
    Engine::Vector3 arrow_value{0};
    bool show_arrow = true;
    Engine::Vector2 popup_position{0};
    Engine::Ref<GameCore::TransformVariable> _targetButton;
    GameCore::WiredEvent _onComplete;

    // Where the caught button came from, and the handler added to its click; not stored.
    Engine::Ref<Engine::Transform> _buttonParent;
    Engine::Callback<>::HandlerId _catchedAction = 0;
    int _catchedIndex = 0;
};

}  // namespace QuestEngine
