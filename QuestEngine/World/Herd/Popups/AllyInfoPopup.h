#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"
#include "GameCore/Services/Popups/PopupAnimationTween.h"

namespace QuestEngine {

/// Says why no animal can be tamed or born now: the level it takes, or that the slots are full.
class AllyInfoPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<AllyInfoPopup>& type);

    void OnCantAddAlly(int needLevel);
    void OnCantAddChild(int needLevel);
    void OnLimitAllyCount();
    void OnLimitChildCount();

private:
    void Show(const std::string& text);

    Engine::Ref<Engine::Label> _infoText;
    Engine::Ref<GameCore::PopupAnimationTween> popupAnimation;
};

}  // namespace QuestEngine
