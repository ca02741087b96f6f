#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Button.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "QuestEngine/Quests/Advertising/ADListener.h"

namespace QuestEngine {

/// The death popup: its revive button shows once an advertisement has been ready, and a watched
/// advertisement revives. The revive itself is wired in the scene.
class YouDiedPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<YouDiedPopup>& type);

    void FirstFrame() override;
    /// Asks for the advertisement; the revive follows only when it has been watched.
    void Revive();
    void OnRevive();

private:
    Engine::Ref<ADListener> _adsListener;
    Engine::Ref<Engine::Button> _reviveButton;
    GameCore::WiredEvent _onRevive;
};

}  // namespace QuestEngine
