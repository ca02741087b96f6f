/*
 * Provides ads without a back end: the provider initialises its listeners, and a listener answers
 * Show by running the callback before it returns. The debug flags only add log lines.
 */
#include "QuestEngine/Quests/Advertising/DummyAds.h"

#include "Engine/Log/Log.h"

namespace QuestEngine {

void InitializeListeners(const std::vector<Engine::Ref<ADListener>>& listeners) {
    for (const auto& listener : listeners)
        if (listener) listener->Initialize();
}

void DummyADListener::Describe(Engine::Type<DummyADListener>& type) {
    type.Base<ADListener>().Field("_debug", &DummyADListener::_debug);
}

void DummyADListener::Initialize() {
    if (_debug) Engine::Log::Info("Dummy AdsListener is Initialized", Path());
}

void DummyADListener::Show(std::function<void()> onAdShowed) {
    // The base Show is not called, so `onShowedAction` is untouched and a later OnShowedAction
    // does not repeat this reward.
    if (onAdShowed) onAdShowed();
}

void DummyAdsProvider::Describe(Engine::Type<DummyAdsProvider>& type) {
    type.Base<ADSProvider>()
        .Field("_listeners", &DummyAdsProvider::_listeners)
        .Field("_debug", &DummyAdsProvider::_debug);
}

void DummyAdsProvider::Initialize() {
    InitializeListeners(_listeners);
    if (_debug) Engine::Log::Info("Dummy ADSPrivder Initialized", Path());
}

}  // namespace QuestEngine
