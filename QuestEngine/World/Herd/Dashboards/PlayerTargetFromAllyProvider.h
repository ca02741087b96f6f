#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace QuestEngine {

/// Told of each blow of the player's animal (the text of the controller's attack-hit event), to
/// point the herd at what the player strikes.
class ITargetFromAllyProvider {
public:
    virtual ~ITargetFromAllyProvider() = default;
    virtual void OnAttack(std::string blow) = 0;
};

/// The player's provider. The herd already follows the player's hits through the damage events, so
/// a blow asks nothing more of it.
class PlayerTargetFromAllyProvider : public Engine::Component, public ITargetFromAllyProvider {
public:
    static void Describe(Engine::Type<PlayerTargetFromAllyProvider>& type) {
        type.Operation("OnAttack", &PlayerTargetFromAllyProvider::OnAttack);
    }

    void OnAttack(std::string /*blow*/) override {}
};

}  // namespace QuestEngine
