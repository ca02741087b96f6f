/*
 * Puts reward data into interface labels, images and buttons. RewardView accepts a reward line
 * directly or through the general mission-info interface, where a cast picks out the reward lines;
 * RewardIcon and RewardedButton format text for a label. Unset label, image and button references
 * are skipped, so a layout may leave parts out.
 */
#include "QuestEngine/Quests/Rewards/RewardViews.h"

#include "Engine/Values/Format.h"

namespace QuestEngine {

void RewardView::Describe(Engine::Type<RewardView>& type) {
    type.Field("_iconType", &RewardView::_iconType)
        .Field("_icon", &RewardView::_icon)
        .Field("_count", &RewardView::_count);
}

void RewardView::Init(RewardCount& reward) {
    RewardIcons icons = reward.Icon();
    if (_icon) {
        // Indexing the map yields a null sprite when the reward has no icon of this size class;
        // the added entry stays in the local copy.
        _icon->SetSprite(icons[_iconType]);
        _icon->SetNativeSize();
    }
    if (_count) _count->SetText(reward.Description());
}

void RewardView::Init(IMissionInfo* info) {
    // A null info also fails the cast and leaves the view unchanged.
    if (auto* reward = dynamic_cast<RewardCount*>(info)) Init(*reward);
}

namespace {
std::string SpriteTag(const std::string& name) {
    return "<sprite name=" + name + ">";
}
}  // namespace

void RewardIcon::Describe(Engine::Type<RewardIcon>& type) {
    type.Field("_text", &RewardIcon::_text).Operation("Init", &RewardIcon::Init);
}

void RewardIcon::Init(std::string tag, int count) {
    if (_text) _text->SetText(Engine::Format("{0} {1} {2}", SpriteTag(tag), SpriteTag("plus"), count));
}

void RewardCountProvider::Describe(Engine::Type<RewardCountProvider>& type) {
    type.Field("_reward", &RewardCountProvider::_reward)
        .Field("_onProvideReward", &RewardCountProvider::_onProvideReward)
        .Operation("Provide", &RewardCountProvider::Provide);
}

void RewardedButton::Describe(Engine::Type<RewardedButton>& type) {
    type.Field("_format", &RewardedButton::_format)
        .Field("_text", &RewardedButton::_text)
        .Field("_button", &RewardedButton::_button)
        .Operation("text", &RewardedButton::SetText)
        .Property("interactable", &RewardedButton::Interactable, &RewardedButton::SetInteractable)
        .Operation("GetReward", &RewardedButton::GetReward);
}

void RewardedButton::SetText(std::string value) {
    // With a format of "+{0}" and the value "50" the label shows "+50".
    if (_text) _text->SetText(Engine::Format(_format, value));
}

void RewardedButton::SetInteractable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}

void RewardedButton::Validated() {
    if (!_text) _text = GetEntity().GetComponentInChildren<Engine::Label>(true);
    if (!_button) _button = GetEntity().GetComponent<Engine::Selectable>();
}

}  // namespace QuestEngine
