#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Services/Conditions/ACondition.h"

namespace GameCore {

/// Asks a condition when told to (and on enable, if set) and fans the answer out to wired events.
class ConditionComponent : public Engine::Component {
public:
    static void Describe(Engine::Type<ConditionComponent>& type);

    void Enabled() override;

    /// Asks `condition` and hands the answer on.
    void DoCondition();
    /// Raises `onTrue` or `onFalse`, then `onCondition(value)` and `onInverseCondition(!value)`.
    void DoCondition(bool value);

private:
    Engine::Ref<ACondition> condition;
    bool doConditonOnEnable = false;
    WiredEvent onTrue;
    WiredEvent onFalse;
    WiredEventBool onCondition;
    WiredEventBool onInverseCondition;
    bool debug = false;
};

}  // namespace GameCore
