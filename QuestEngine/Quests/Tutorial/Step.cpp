/*
 * Holds what a tutorial hint shows and lends its target button to the hint's layer. CatchButton
 * notes the button's parent and sibling index, marks it with a TutorialButton and moves it;
 * FreeButton uses those notes to undo the move and take the marker off. The notes have room for
 * one catch, so FreeButton has to run before the same step catches again.
 */
#include "QuestEngine/Quests/Tutorial/Step.h"

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"
#include "QuestEngine/Quests/Tutorial/TutorialButton.h"

namespace QuestEngine {

// Data may call: Init, Complete, FreeButton, CopyFrom and the four properties.
void Step::Describe(Engine::Type<Step>& type) {
    type.Field("message", &Step::message)
        .Field("arrow_value", &Step::arrow_value)
        .Field("show_arrow", &Step::show_arrow)
        .Field("popup_position", &Step::popup_position)
        .Field("_targetButton", &Step::_targetButton)
        .Field("_onComplete", &Step::_onComplete)
        .Property("Message", &Step::Message, &Step::SetMessage)
        .Property("Arrow_value", &Step::Arrow_value, &Step::SetArrow_value)
        .Property("Show_arrow", &Step::Show_arrow, &Step::SetShow_arrow)
        .Property("Popup_position", &Step::Popup_position, &Step::SetPopup_position)
        .Property("ArrowPosition", &Step::ArrowPosition)
        .Property("ArrowRotation", &Step::ArrowRotation)
        .Operation("Init", &Step::Init)
        .Operation("Complete", &Step::Complete)
        .Operation("FreeButton", &Step::FreeButton)
        .Operation("CopyFrom", &Step::CopyFrom);
}

void Step::Init(std::string newMessage, Engine::Vector3 arrowValue, Engine::Vector2 popupPosition,
                bool showArrow) {
    // Only the layout and the text are replaced; the target button and the completion event stay
    // as they were.
    message = std::move(newMessage);
    arrow_value = arrowValue;
    popup_position = popupPosition;
    show_arrow = showArrow;
}

TutorialButton* Step::CatchButton(Engine::Transform& layer, Engine::Object* owner,
                                  std::function<void()> catchedAction) {
    // A button whose display is not on the screen leaves its variable empty: nothing to catch.
    if (!_targetButton || !_targetButton->Value()) return nullptr;
    Engine::Entity& button = _targetButton->Value()->GetEntity();
    // Parent and index have to be read before SetParent below, which changes both. A button
    // without a parent is noted as null and goes back to having none.
    _buttonParent = button.Parent() ? &button.Parent()->GetTransform() : nullptr;
    _catchedIndex = button.SiblingIndex();
    auto* caught = button.AddComponent<TutorialButton>();
    // The id is kept because FreeButton needs it to remove exactly this handler.
    _catchedAction = caught->AddListener(owner, std::move(catchedAction));
    button.SetParent(&layer.GetEntity());
    button.GetTransform().SetLocalScale({1, 1, 1});
    return caught;
}

void Step::FreeButton() {
    if (!_targetButton || !_targetButton->Value()) return;
    Engine::Entity& button = _targetButton->Value()->GetEntity();
    // Only a caught button carries the marker; freeing twice leaves it where it went home.
    auto* caught = button.GetComponent<TutorialButton>();
    if (!caught) return;
    // The parent comes first, since the index counts among that parent's children.
    button.SetParent(_buttonParent ? &_buttonParent->GetEntity() : nullptr);
    button.SetSiblingIndex(_catchedIndex);
    // The marker lives until the end of the frame, so the handler is removed now; a click in the
    // meantime no longer runs the caught action.
    caught->RemoveListener(_catchedAction);
    caught->Delete();
}

// The source must not be null. This step keeps its own target button and completion event.
void Step::CopyFrom(Step* newStep) {
    message = newStep->message;
    arrow_value = newStep->arrow_value;
    show_arrow = newStep->show_arrow;
    popup_position = newStep->popup_position;
    // Saving comes last, so that it sees the copied values.
    GameCore::EngineExtensions::Save(*this);
}

}  // namespace QuestEngine
