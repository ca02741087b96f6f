/*
 * Writes a given string into the Label on the same entity.
 */
#include "GameCore/Services/Popups/PopupMessage.h"

#include "Engine/Core/Entity.h"

namespace GameCore {

void PopupMessage::Describe(Engine::Type<PopupMessage>& type) {
    type.Field("_text", &PopupMessage::_text).Operation("ShowMessage", &PopupMessage::ShowMessage);
}

void PopupMessage::Woken() {
    _text = GetEntity().GetComponent<Engine::Label>();
}

void PopupMessage::ShowMessage(std::string message) {
    // Covers a message that arrives before Woken has filled `_text`.
    if (!_text) _text = GetEntity().GetComponent<Engine::Label>();
    _text->SetText(std::move(message));
}

}  // namespace GameCore
