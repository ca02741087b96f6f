/*
 * Shows a text that rises and fades in on a label. Woken stores where the label stands; each Show
 * puts the label back there, transparent, and starts a move and a fade of equal length, and the
 * end of the move fires `_onCompleted`.
 */
#include "GameCore/Services/Widgets/WorldAnimatedText.h"

#include "Engine/Core/Entity.h"
#include "Engine/UI/InterfaceTweens.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

void WorldAnimatedText::Describe(Engine::Type<WorldAnimatedText>& type) {
    using Self = WorldAnimatedText;
    type.Field("_format", &Self::_format)
        .Field("_text", &Self::_text)
        .Field("_distance", &Self::_distance)
        .Field("_duration", &Self::_duration)
        .Field("_onCompleted", &Self::_onCompleted)
        .Operation("Show", static_cast<void (Self::*)(int)>(&Self::Show))
        .Operation("Show", static_cast<void (Self::*)(float)>(&Self::Show))
        .Operation("Show", static_cast<void (Self::*)(std::string)>(&Self::Show));
}

void WorldAnimatedText::Woken() {
    if (!_text) return;
    // Read once here and not in Show, where a label already moved by an earlier rise would start
    // higher each time.
    const Engine::Vector2 start = _text->GetRectTransform().AnchoredPosition();
    _startPosition = {start.x, start.y, 0};
}

// The number becomes plain text first and then goes through `_format`: with "+{0}", 5 turns into
// "5" and then "+5".
void WorldAnimatedText::Show(int count) {
    Show(Engine::Format("{0}", count));
}

void WorldAnimatedText::Show(float count) {
    Show(Engine::Format("{0}", count));
}

void WorldAnimatedText::Show(std::string value) {
    Engine::Label& label = GameCore::Checked(_text.Get());
    label.GetEntity().SetActive(true);
    label.SetText(Engine::Format(_format, value));
    label.SetAlpha(0);
    Engine::RectTransform& rect = label.GetRectTransform();
    const Engine::Vector2 start{_startPosition.x, _startPosition.y};
    rect.SetAnchoredPosition(start);
    // The callback holds a Ref and tests it, since the component may be gone when the move ends.
    Engine::Ref<WorldAnimatedText> self(this);
    _tween = Engine::Tweens::MoveAnchored(rect, start + Engine::Vector2(0, _distance), _duration)
                 .OnComplete([self] {
                     if (self) self->_onCompleted.Invoke();
                 });
    Engine::Tweens::Fade(label, 1, _duration);
}

void WorldAnimatedText::Disabled() {
    _tween.Kill(true);
}

}  // namespace QuestEngine
