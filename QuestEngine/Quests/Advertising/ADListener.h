#pragma once
#include <functional>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace QuestEngine {

/// One ad format as the offers see it: whether an ad can be shown now, and showing one with the
/// reward as the callback. The listener keeps a single callback: a later Show replaces one that has
/// not run, and one that ran stays until the next Show.
class ADListener : public Engine::Asset {
public:
    static void Describe(Engine::Type<ADListener>& type);

    virtual void Initialize() = 0;
    virtual bool IsLoaded() = 0;
    virtual void Show(std::function<void()> onAdShowed) { onShowedAction = std::move(onAdShowed); }
    /// Runs the stored callback, which stays stored.
    void OnShowedAction();

    std::function<void()> onShowedAction;
};

/// Starts an ads back end together with its listeners.
class ADSProvider : public Engine::Asset {
public:
    static void Describe(Engine::Type<ADSProvider>& type);

    virtual void Initialize() = 0;
};

/// The one start-up of the advertising system: the scene's provider starts when this wakes.
class AdsController : public Engine::Component {
public:
    static void Describe(Engine::Type<AdsController>& type);

    void Woken() override;

private:
    Engine::Ref<ADSProvider> _provider;
};

}  // namespace QuestEngine
