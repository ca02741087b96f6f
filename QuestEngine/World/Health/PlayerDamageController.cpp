/*
 * Works out the player's damage from the level and writes it to a variable that others can read.
 */
#include "QuestEngine/World/Health/PlayerDamageController.h"

#include "GameCore/Foundation/Variables/IntegerMath.h"

namespace QuestEngine {

void PlayerDamageController::Describe(Engine::Type<PlayerDamageController>& type) {
    using Self = PlayerDamageController;
    type.Field("_palyerLevel", &Self::_palyerLevel)
        .Field("_palyerDamage", &Self::_palyerDamage)
        .Field("_damageMultiplayer", &Self::_damageMultiplayer)
        .Operation("UpdateDamage", &Self::UpdateDamage);
}

void PlayerDamageController::UpdateDamage() {
    // Level 4 with the default factor 3 gives 12. Nothing here watches the level, so this must be
    // called after it changes.
    _palyerDamage->SetValue(GameCore::IntegerMath::Multiply(_damageMultiplayer, _palyerLevel->Value()));
}

}  // namespace QuestEngine
