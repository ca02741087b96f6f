#pragma once
#include <memory>

#include "Engine/Core/Asset.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/IResetable.h"

namespace GameCore {

/// A push-notification service as the game sees it.
class INotificationManager {
public:
    virtual ~INotificationManager() = default;
    virtual void Init() = 0;
    virtual void Send() = 0;
};

}  // namespace GameCore

/// The adapter of the push service. The desktop game has none, so both do nothing.
class PushNotifictionManager : public GameCore::INotificationManager {
public:
    void Init() override {}
    void Send() override {}
};

/// What wiring starts notifications through.
class NotificationManager : public Engine::Asset, public GameCore::IResetable {
public:
    static void Describe(Engine::Type<NotificationManager>& type);

    /// Makes and initialises a new adapter, whatever the consent says.
    void InitWithConsent(bool consentValue);
    /// Throws std::logic_error before InitWithConsent.
    void Send();
    void ResetDefault() override {}

    GameCore::INotificationManager* Adapter() const { return notificationManager.get(); }

private:
    std::shared_ptr<GameCore::INotificationManager> notificationManager;
};
