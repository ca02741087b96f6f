/*
 * Shows tutorial steps in one popup and can turn the popup's present layout back into a step.
 * ShowStep opens the popup, fills it through LoadStep, catches the step's button and then raises
 * the step's completion. FreeButton reaches only the step shown last, so it must run before
 * another step with a button is shown. ReadStep is the inverse of LoadStep for text, arrow and
 * panel position.
 */
#include "QuestEngine/Quests/Tutorial/TutorialController.h"

#include <memory>
#include <string>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Math.h"

namespace QuestEngine {

// Data may call: ShowStep(step), FreeButton, LoadStep(step), ReadStep.
void TutorialController::Describe(Engine::Type<TutorialController>& type) {
    type.Field("popupAnimtion", &TutorialController::popupAnimtion)
        .Field("message", &TutorialController::message)
        .Field("_back", &TutorialController::_back)
        .Field("_closeButtonEntity", &TutorialController::_closeButtonEntity)
        .Field("arrow", &TutorialController::arrow)
        .Field("popup", &TutorialController::popup)
        .Field("_currentStep", &TutorialController::_currentStep)
        .Field("_catchedButton", &TutorialController::_catchedButton)
        .Operation("ShowStep", &TutorialController::ShowStep)
        .Operation("FreeButton", &TutorialController::FreeButton)
        .Operation("LoadStep", &TutorialController::LoadStep)
        .Operation("ReadStep", &TutorialController::ReadStep);
}

void TutorialController::ShowStep(Step* step) {
    popupAnimtion->Open();
    LoadStep(step);
    // The lambda holds its own reference to the popup, so closing it does not go through this
    // controller.
    Engine::Ref<GameCore::PopupAnimationTween> hint = popupAnimtion;
    _catchedButton = step->CatchButton(_back->GetTransform(), hint.Get(), [hint] { hint->Close(); });
    // With a button caught, that button is the one way out.
    _closeButtonEntity->SetActive(!_catchedButton);
    // Set before Complete, because wiring on the completion may call FreeButton, which looks up
    // the current step.
    _currentStep = step;
    step->Complete();
}

void TutorialController::FreeButton() {
    if (_currentStep) _currentStep->FreeButton();
}

void TutorialController::LoadStep(Step* step) {
    message->SetText(step->Message());
    popup->SetAnchoredPosition(step->Popup_position());
    arrow->GetEntity().SetActive(step->Show_arrow());
    // A hidden arrow keeps the position and turn it had from before.
    if (!step->Show_arrow()) return;
    arrow->SetAnchoredPosition(step->ArrowPosition());
    // An arrow value of (120, -40, 90) puts the arrow at (120, -40) and turns it by 90 degrees
    // about z.
    arrow->GetTransform().SetRotation(Engine::Euler(step->ArrowRotation()));
}

Step* TutorialController::ReadStep() {
    auto made = std::make_unique<Step>();
    // The reference is taken before the pointer is moved away, since `made` is empty afterwards.
    Step& step = *made;
    step.SetName("Step");
    // The run's assets own it; its id keeps its path apart from an earlier one's.
    Engine::Runtime::Current().Assets().Add(std::move(made),
                                            "Tutorial/Step" + std::to_string(step.InstanceId()));
    const Engine::Vector2 at = arrow->AnchoredPosition();
    const float turn = Engine::EulerAngles(arrow->GetTransform().Rotation()).z;
    // Packs position and turn into one vector, the way ArrowPosition and ArrowRotation take it
    // apart. The new step has no target button and no completion wiring yet.
    step.Init(message->Text(), {at.x, at.y, turn}, popup->AnchoredPosition(),
              arrow->GetEntity().ActiveSelf());
    return &step;
}

}  // namespace QuestEngine
