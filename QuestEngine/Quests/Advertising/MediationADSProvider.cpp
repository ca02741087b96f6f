/*
 * Sets up the advertising service in one pass: user data, listeners, disabled networks and log
 * level go in first, and the service's own Initialize comes last. Listeners are therefore
 * registered before start-up can produce a report.
 */
#include "QuestEngine/Quests/Advertising/MediationADSProvider.h"

#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/Ads/Advertising.h"

namespace QuestEngine::MediationAds {

void MediationADSProvider::Describe(Engine::Type<MediationADSProvider>& type) {
    type.Base<ADSProvider>()
        .Field("_applicationKey", &MediationADSProvider::_applicationKey)
        .Field("_logLevel", &MediationADSProvider::_logLevel)
        .Field("_age", &MediationADSProvider::_age)
        .Field("_listeners", &MediationADSProvider::_listeners)
        .Field("_networrksFromDisable", &MediationADSProvider::_networrksFromDisable);
}

// The ids are read at construction, so the list is filled without Initialize having run.
MediationADSProvider::MediationADSProvider() : networks(Engine::Advertising::NetworkIds()) {}

namespace {
// Only the exact member names count; anything else leaves the gender unsaid.
void PassGender(Engine::Advertising& ads, const std::string& text) {
    if (text == "OTHER") ads.SetUserGender(Engine::AdUserGender::OTHER);
    if (text == "MALE") ads.SetUserGender(Engine::AdUserGender::MALE);
    if (text == "FEMALE") ads.SetUserGender(Engine::AdUserGender::FEMALE);
}
}  // namespace

void MediationADSProvider::Initialize() {
    Engine::Advertising& ads = Engine::Advertising::Current();
    PassGender(ads, Engine::Runtime::Current().GetSettings().GetString("Gender"));
    if (_age) ads.SetUserAge(_age->Value());
    int adTypes = 0;
    for (const auto& listener : _listeners) {
        if (!listener) continue;
        // OR merges the formats into one mask, so two listeners of the same format ask for it
        // once. An empty slot adds no format, and with no listeners the mask stays 0.
        adTypes |= listener->AdType();
        listener->Initialize();
    }
    for (const auto& network : _networrksFromDisable)
        ads.DisableNetwork(network);
    ads.SetLogLevel(_logLevel);
    ads.Initialize(_applicationKey, adTypes, true);
}

}  // namespace QuestEngine::MediationAds
