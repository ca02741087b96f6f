/*
 * Turns each refusal into a sentence and hands it to Show, the one place that touches the label
 * and the animation. The level refusals put the needed level into their text, while the limit
 * refusals are fixed. Nothing here closes the popup again.
 */
#include "QuestEngine/World/Herd/Popups/AllyInfoPopup.h"

#include "Engine/Values/Format.h"

namespace QuestEngine {

// What data may call: OnCantAddAlly(level), OnCantAddChild(level), OnLimitAllyCount(),
// OnLimitChildCount(), the four refusals of the herd store.

void AllyInfoPopup::Describe(Engine::Type<AllyInfoPopup>& type) {
    using Self = AllyInfoPopup;
    type.Field("_infoText", &Self::_infoText)
        .Field("popupAnimation", &Self::popupAnimation)
        .Operation("OnCantAddAlly", &Self::OnCantAddAlly)
        .Operation("OnCantAddChild", &Self::OnCantAddChild)
        .Operation("OnLimitAllyCount", &Self::OnLimitAllyCount)
        .Operation("OnLimitChildCount", &Self::OnLimitChildCount);
}

void AllyInfoPopup::OnCantAddAlly(int needLevel) {
    Show(Engine::Format("from add new ally you are need {0} level", needLevel));
}

void AllyInfoPopup::OnCantAddChild(int needLevel) {
    Show(Engine::Format("from add new child you are need {0} level", needLevel));
}

void AllyInfoPopup::OnLimitAllyCount() {
    Show("no more allies can be added.");
}

void AllyInfoPopup::OnLimitChildCount() {
    Show("no more childs can be added.");
}

void AllyInfoPopup::Show(const std::string& text) {
    // The text is set before the animation opens, so the popup does not open on the words of an
    // earlier refusal.
    _infoText->SetText(text);
    popupAnimation->Open();
}

}  // namespace QuestEngine
