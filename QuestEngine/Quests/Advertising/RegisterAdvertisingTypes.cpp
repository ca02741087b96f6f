/*
 * Registers the advertising types with the engine, each under a text name made of its namespaces
 * and class name. Nothing here runs by itself, so RegisterAdvertisingTypes has to be called before
 * these names are needed.
 */
#include "QuestEngine/Quests/Advertising/RegisterAdvertisingTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Advertising/CrossPlatformAds.h"
#include "QuestEngine/Quests/Advertising/DummyAds.h"
#include "QuestEngine/Quests/Advertising/MediationADSProvider.h"
#include "QuestEngine/Quests/Advertising/WebPortalAds.h"

namespace QuestEngine {

void RegisterAdvertisingTypes() {
    using Engine::Register;
    // The name is a literal apart from the class, so renaming the class does not change it.
    Register<ADListener>("QuestEngine.ADListener");
    Register<ADSProvider>("QuestEngine.ADSProvider");
    Register<AdsController>("QuestEngine.AdsController");
    Register<PlatformProvider>("QuestEngine.PlatformProvider");
    Register<PlatformListener>("QuestEngine.PlatformListener");
    Register<CrossPlatformADSProvider>("QuestEngine.CrossPlatformADSProvider");
    Register<CrossPlatformAdListener>("QuestEngine.CrossPlatformAdListener");
    Register<DummyADListener>("QuestEngine.DummyADListener");
    Register<DummyAdsProvider>("QuestEngine.DummyAdsProvider");
    Register<WebPortal::WebPortalAdsListener>("QuestEngine.WebPortal.WebPortalAdsListener");
    Register<WebPortal::WebPortalAdsProvider>("QuestEngine.WebPortal.WebPortalAdsProvider");
    // AdType is pure virtual, so this type is registered without ever being created itself. The
    // three formats below name it as their base in Describe, and it comes ahead of them here.
    Register<MediationAds::MediationADListener>("QuestEngine.MediationAds.MediationADListener");
    Register<MediationAds::MediationBannerADListener>("QuestEngine.MediationAds.MediationBannerADListener");
    Register<MediationAds::MediationInterstitialADListener>(
        "QuestEngine.MediationAds.MediationInterstitialADListener");
    Register<MediationAds::MediationRewardedVideoADListener>(
        "QuestEngine.MediationAds.MediationRewardedVideoADListener");
    Register<MediationAds::MediationADSProvider>("QuestEngine.MediationAds.MediationADSProvider");
}

}  // namespace QuestEngine
