#include "QuestEngine/World/Records/PlayerInitializer.h"

#include "QuestEngine/World/Records/IAnimalDataInitializer.h"

namespace QuestEngine {

void PlayerInitializer::Describe(Engine::Type<PlayerInitializer>& type) {
    type.Field("_playerInfo", &PlayerInitializer::_playerInfo)
        .Field("_playerEntity", &PlayerInitializer::_playerEntity)
        .Field("OnPlyerInitialized", &PlayerInitializer::OnPlyerInitialized);
}

void PlayerInitializer::Enabled() {
    _playerInfo->Load();
}

// Every component of the scene is enabled before this runs, so the record is loaded by now.
void PlayerInitializer::FirstFrame() {
    for (IAnimalDataInitializer* taker : _playerEntity->GetComponents<IAnimalDataInitializer>())
        taker->Init(_playerInfo->Data());
    OnPlyerInitialized.Invoke();
}

void PlayerInitializer::Disabled() {
    _playerInfo->Save();
}

}  // namespace QuestEngine
