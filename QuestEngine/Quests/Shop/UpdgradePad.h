#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// One level mark of an upgrade pad: its fill shows once the level is reached.
class UpdgradeSlot : public Engine::Component {
public:
    static void Describe(Engine::Type<UpdgradeSlot>& type);

    bool Active() const;
    void SetActive(bool active);

private:
    Engine::Ref<Engine::Entity> _fill;
};

/// Shows one stat's level as filled slots, the next level's price ("MAX" at the top) and an
/// upgrade button while there is a level to buy. The button only asks; the upgrade window pays.
class UpdgradePad : public Engine::Component {
public:
    static void Describe(Engine::Type<UpdgradePad>& type);

    void Enabled() override { UpdateValues(); }
    void UpdateValues();
    void Upgrade();
    /// Refreshes when the upgraded stat is this pad's.
    void OnStatUpgraded(StatType* stat);
    /// Authoring: takes the slots of its active children, in hierarchy order.
    void ValidateSlots();

private:
    Engine::Ref<StatType> _stat;
    Engine::Ref<Engine::Label> _priceText;
    Engine::Ref<Engine::Entity> _buttonEntity;
    WiredEventStatType _onUpgradeStat;
    std::vector<Engine::Ref<UpdgradeSlot>> slots;
};

}  // namespace QuestEngine
