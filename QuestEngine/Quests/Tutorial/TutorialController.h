#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Services/Popups/PopupAnimationTween.h"
#include "QuestEngine/Quests/Tutorial/Step.h"
#include "QuestEngine/Quests/Tutorial/TutorialButton.h"

namespace QuestEngine {

/// The tutorial's hint popup: shows a step's message on its panel, points its arrow, and catches
/// the step's button above the dimmed backdrop, where pressing it closes the hint. Nothing here
/// touches the game's clock. What a step's completion leads to, and when FreeButton runs, is
/// the scene's wiring.
class TutorialController : public Engine::Component {
public:
    static void Describe(Engine::Type<TutorialController>& type);

    /// Opens the hint on the step and raises the step's completion while it shows.
    void ShowStep(Step* step);
    /// Sends the current step's caught button home.
    void FreeButton();
    /// Authoring: places message and arrow as the step has them, without opening anything.
    void LoadStep(Step* step);
    /// Authoring: a new step as the hint is laid out now.
    Step* ReadStep();

private:
    Engine::Ref<GameCore::PopupAnimationTween> popupAnimtion;
    Engine::Ref<Engine::Label> message;
    Engine::Ref<Engine::RectTransform> _back;  // the layer above the backdrop
    Engine::Ref<Engine::Entity> _closeButtonEntity;
    Engine::Ref<Engine::RectTransform> arrow;
    Engine::Ref<Engine::RectTransform> popup;
    Engine::Ref<Step> _currentStep;
    Engine::Ref<TutorialButton> _catchedButton;
};

}  // namespace QuestEngine
