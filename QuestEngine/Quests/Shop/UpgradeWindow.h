#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// Pays for the stat upgrades the pads ask for, at the stat's price for its level. Every press is
/// reported to analytics, also one that buys nothing.
class UpgradeWindow : public Engine::Component {
public:
    static void Describe(Engine::Type<UpgradeWindow>& type);

    void OnUpgradeStat(StatType* stat);

private:
    Engine::Ref<GameCore::IntVariable> money;
    GameCore::WiredEvent _onNotEnouthMoney;
};

}  // namespace QuestEngine
