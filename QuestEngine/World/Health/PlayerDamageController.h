#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Variables/IntVariable.h"

namespace QuestEngine {

/// The strength of the player's hits: the level times `_damageMultiplayer`.
class PlayerDamageController : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerDamageController>& type);

    void Woken() override { UpdateDamage(); }
    void UpdateDamage();

private:
    Engine::Ref<GameCore::IntVariable> _palyerLevel;
    Engine::Ref<GameCore::IntVariable> _palyerDamage;
    int _damageMultiplayer = 3;
};

}  // namespace QuestEngine
