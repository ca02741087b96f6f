#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Log/Log.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Services/Conditions/ConditionDebug.h"

namespace GameCore {

/// Compares each value that arrives through a wired event with `comparisonValue` and raises
/// `onTrue` or `onFalse`. With `useDirtyValue` a value equal to the last one is passed over; the
/// last one starts as the type's default, so a first default value is passed over too.
template <class ValueType>
class EventCondition : public Engine::Component {
public:
    /// Shared by the kinds built on this one, each describing itself as T.
    template <class T>
    static void Describe(Engine::Type<T>& type) {
        type.Field("comparisonValue", &EventCondition::comparisonValue)
            .Field("onTrue", &EventCondition::onTrue)
            .Field("onFalse", &EventCondition::onFalse)
            .Field("useDirtyValue", &EventCondition::useDirtyValue)
            .Field("dirtyValue", &EventCondition::dirtyValue)
            .Field("debug", &EventCondition::debug)
            .Operation("DoCondition", &EventCondition::DoCondition);
    }

    void DoCondition(ValueType v) {
        if (useDirtyValue && dirtyValue == v) return;
        dirtyValue = v;
        const bool result = v == comparisonValue;
        std::string text;
        if (debug) text = ConditionDebug::Comparison(PayloadText(comparisonValue), result, PayloadText(v));
        const WiredEvent& raised = result ? onTrue : onFalse;
        raised.Invoke();
        if (debug) text += ConditionDebug::Raised(raised);
        Answered(result);
        if (debug) Engine::Log::Info(text, Path());
    }

protected:
    /// After `onTrue` or `onFalse`; a kind with an event of its own raises it here.
    virtual void Answered(bool /*result*/) {}

    ValueType comparisonValue{};
    WiredEvent onTrue;
    WiredEvent onFalse;
    bool useDirtyValue = true;
    ValueType dirtyValue{};
    bool debug = false;
};

using FloatEventCondition = EventCondition<float>;

/// Compares with `comparisonValue` (true unless set), then also raises `_onInvoke(result)`.
class BoolEventCondition : public EventCondition<bool> {
public:
    static void Describe(Engine::Type<BoolEventCondition>& type);

    BoolEventCondition() { comparisonValue = true; }

private:
    void Answered(bool result) override { _onInvoke.Invoke(result); }

    WiredEventBool _onInvoke;
};

}  // namespace GameCore
