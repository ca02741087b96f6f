/*
 * Describes the click marker to data and lets it remove itself, leaving the button it sits on in
 * place.
 */
#include "QuestEngine/Quests/Tutorial/TutorialButton.h"

#include "GameCore/Foundation/Utilities/Tools.h"

namespace QuestEngine {

// Data may call: Delete.
void TutorialButton::Describe(Engine::Type<TutorialButton>& type) {
    type.Field("onClick", &TutorialButton::onClick).Operation("Delete", &TutorialButton::Delete);
}

void TutorialButton::Delete() {
    GameCore::Tools::Destroy(*this);
}

}  // namespace QuestEngine
