/*
 * Runs the death popup: the first frame ties the button's clicks to Revive and starts a per-frame
 * watch on the listener, Revive asks the listener to show an advertisement, and the callback
 * passed along leads to OnRevive. The callbacks hold Refs and test them before use, because the
 * popup, the button's entity or the listener can be gone when they run.
 */
#include "QuestEngine/World/Health/YouDiedPopup.h"

#include "Engine/Core/Entity.h"
#include "Engine/Flow/Watch.h"
#include "Engine/Services/Analytics.h"

namespace QuestEngine {

void YouDiedPopup::Describe(Engine::Type<YouDiedPopup>& type) {
    type.Field("_adsListener", &YouDiedPopup::_adsListener)
        .Field("_reviveButton", &YouDiedPopup::_reviveButton)
        .Field("_onRevive", &YouDiedPopup::_onRevive)
        .Operation("Revive", &YouDiedPopup::Revive)
        .Operation("OnRevive", &YouDiedPopup::OnRevive);
}

void YouDiedPopup::FirstFrame() {
    Engine::Button& button = *_reviveButton;
    // The clicks live as long as the button; the readiness watch ends at the first ready
    // advertisement, or with the button hidden when the listener goes away first.
    Engine::Ref<YouDiedPopup> self(this);
    Engine::Watch::FromEvent(&button, button.OnClick()).Subscribe([self] {
        if (YouDiedPopup* popup = self.Get()) popup->Revive();
    });
    Engine::Ref<Engine::Entity> buttonEntity(&button.GetEntity());
    Engine::Ref<ADListener> listener = _adsListener;
    Engine::Watch::EveryFrame(&button,
                              [listener] {
                                  // 1 means loaded, 0 still waiting, -1 a listener that is gone.
                                  // Zeros are filtered out, so with frames reading 0, 0, 1 the
                                  // third ends the watch and activates the button.
                                  ADListener* ads = listener.Get();
                                  return ads ? (ads->IsLoaded() ? 1 : 0) : -1;
                              })
        .Where([](const int& state) { return state != 0; })
        .First()
        .Subscribe([buttonEntity](int state) {
            if (Engine::Entity* entity = buttonEntity.Get()) entity->SetActive(state == 1);
        });
}

void YouDiedPopup::Revive() {
    Engine::Ref<YouDiedPopup> self(this);
    _adsListener->Show([self] {
        if (YouDiedPopup* popup = self.Get()) popup->OnRevive();
    });
}

void YouDiedPopup::OnRevive() {
    _onRevive.Invoke();
    Engine::Analytics::Send("OnRevive");
}

}  // namespace QuestEngine
