#pragma once
#include <string>
#include <vector>

#include "Engine/Services/Ads/AdListeners.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/Quests/Advertising/MediationADListener.h"

namespace QuestEngine::MediationAds {

/// Starts the mediation back end with the formats of its listeners. The application key is a setting
/// of this asset and is handed to the back end only.
class MediationADSProvider : public ADSProvider {
public:
    static void Describe(Engine::Type<MediationADSProvider>& type);

    MediationADSProvider();
    void Initialize() override;

    /// The back end's network ids, the choices for `_networrksFromDisable`.
    std::vector<std::string> networks;

private:
    std::string _applicationKey;
    Engine::AdLogLevel _logLevel = Engine::AdLogLevel::none;
    Engine::Ref<GameCore::IntVariable> _age;
    std::vector<Engine::Ref<MediationADListener>> _listeners;
    std::vector<std::string> _networrksFromDisable;
};

}  // namespace QuestEngine::MediationAds
