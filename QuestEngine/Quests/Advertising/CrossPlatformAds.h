#pragma once
#include <vector>

#include "Engine/App/Platform.h"
#include "QuestEngine/Quests/Advertising/ADListener.h"

namespace QuestEngine {

/// A provider for one running platform.
struct PlatformProvider {
    static void Describe(Engine::Type<PlatformProvider>& type);

    Engine::RuntimePlatform Platform() const { return _platorm; }
    ADSProvider* Provider() const { return _provider.Get(); }

    Engine::RuntimePlatform _platorm = Engine::RuntimePlatform::LinuxPlayer;
    Engine::Ref<ADSProvider> _provider;
};

/// A listener for one running platform.
struct PlatformListener {
    static void Describe(Engine::Type<PlatformListener>& type);

    Engine::RuntimePlatform Platform() const { return _platform; }
    ADListener* Listener() const { return _listener.Get(); }

    Engine::RuntimePlatform _platform = Engine::RuntimePlatform::LinuxPlayer;
    Engine::Ref<ADListener> _listener;
};

/// Starts the provider configured for the running platform, the first that matches.
class CrossPlatformADSProvider : public ADSProvider {
public:
    static void Describe(Engine::Type<CrossPlatformADSProvider>& type);

    void Initialize() override;

private:
    std::vector<PlatformProvider> _platformProviders;
    Engine::Ref<ADSProvider> _provider;
};

/// Lets a scene's offers use one listener asset on every build: the running platform's listener is
/// chosen and started on first use and kept while the asset stays loaded.
class CrossPlatformAdListener : public ADListener {
public:
    static void Describe(Engine::Type<CrossPlatformAdListener>& type);

    void Initialize() override;
    bool IsLoaded() override;
    void Show(std::function<void()> onAdShowed) override;

private:
    std::vector<PlatformListener> _platformListeners;
    Engine::Ref<ADListener> _listener;
    bool _initialized = false;
};

}  // namespace QuestEngine
