#pragma once
#include <vector>

#include "QuestEngine/Quests/Advertising/ADListener.h"

namespace QuestEngine {

/// Always ready; grants at once and stores nothing.
class DummyADListener : public ADListener {
public:
    static void Describe(Engine::Type<DummyADListener>& type);

    void Initialize() override;
    bool IsLoaded() override { return true; }
    void Show(std::function<void()> onAdShowed) override;

private:
    bool _debug = false;
};

/// Starts its listeners and nothing else.
class DummyAdsProvider : public ADSProvider {
public:
    static void Describe(Engine::Type<DummyAdsProvider>& type);

    void Initialize() override;

private:
    std::vector<Engine::Ref<ADListener>> _listeners;
    bool _debug = false;
};

/// Initialises every listener that is set, in order.
void InitializeListeners(const std::vector<Engine::Ref<ADListener>>& listeners);

}  // namespace QuestEngine
