/*
 * Filters repeated values, compares the rest with a reference and raises the matching events, for
 * both the Less and the More kind.
 */
#include "GameCore/Services/Conditions/FloatCompareEventCondition.h"

#include "Engine/Log/Log.h"
#include "GameCore/Services/Conditions/ConditionDebug.h"

namespace GameCore {

template <FloatComparison Comparison>
void FloatCompareEventCondition<Comparison>::DoCondition(float v) {
    // Not-a-number equals nothing, itself included, so the initial `dirtyValue` never blocks a
    // value.
    if (useDirtyValue && v == dirtyValue) return;
    dirtyValue = v;
    const float reference = comparisonValue.Value();
    const bool result = Compare(v, reference);
    // On two bools `!=` flips the result when `inverse` is set: true with `inverse` gives false.
    onInvoke.Invoke(inverse != result);
    std::string text;
    if (debug) text = ConditionDebug::Comparison(PayloadText(reference), result, PayloadText(v));
    const WiredEvent& raised = result ? onTrue : onFalse;
    raised.Invoke();
    if (debug) Engine::Log::Info(text + ConditionDebug::Raised(raised), Path());
}

template <FloatComparison Comparison>
bool FloatCompareEventCondition<Comparison>::Compare(float v, float reference) const {
    if constexpr (Comparison == FloatComparison::Less) {
        return useEqualse ? v <= reference : v < reference;
    } else {
        return useEqualse ? v >= reference : v > reference;
    }
}

// The member bodies are only in this file, so each kind used elsewhere must be instantiated here.
template class FloatCompareEventCondition<FloatComparison::Less>;
template class FloatCompareEventCondition<FloatComparison::More>;

}  // namespace GameCore
