#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/Quests/Shop/Buyable.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// Turns the purchase beside it into one stat upgrade. It relies on the purchase raising its
/// bought event before it stores the flag: the purchase upgrades the stat, the replay of later
/// runs does not.
class UpgradeStatInterier : public Engine::Component {
public:
    static void Describe(Engine::Type<UpgradeStatInterier>& type);

    void Woken() override;
    void OnBougth();

private:
    Engine::Ref<StatType> _stat;
    Engine::Ref<Buyable> _buyable;
};

}  // namespace QuestEngine
