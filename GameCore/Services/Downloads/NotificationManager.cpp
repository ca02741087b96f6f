/*
 * Passes notification calls on to an adapter that exists only once InitWithConsent has run.
 */
#include "GameCore/Services/Downloads/NotificationManager.h"

#include <stdexcept>

void NotificationManager::Describe(Engine::Type<NotificationManager>& type) {
    type.Operation("InitWithConsent", &NotificationManager::InitWithConsent)
        .Operation("Send", &NotificationManager::Send)
        .Operation("ResetDefault", &NotificationManager::ResetDefault);
}

void NotificationManager::InitWithConsent(bool /*consentValue*/) {
    // A second call replaces the adapter, so a pointer taken earlier from Adapter() does not keep
    // the old one alive.
    notificationManager = std::make_shared<PushNotifictionManager>();
    notificationManager->Init();
}

void NotificationManager::Send() {
    if (!notificationManager) throw std::logic_error("NotificationManager.Send before InitWithConsent");
    notificationManager->Send();
}
