#include "GameCore/Services/Conditions/FloatCompareEventCondition.h"

namespace GameCore {

template <FloatComparison Comparison>
void FloatCompareEventCondition<Comparison>::DoCondition(float v) {
    if (useDirtyValue && v == dirtyValue) return;
    dirtyValue = v;
    const bool result = Compare(v, comparisonValue.Value());
    onInvoke.Invoke(inverse != result);
    const WiredEvent& raised = result ? onTrue : onFalse;
    raised.Invoke();
}

template <FloatComparison Comparison>
bool FloatCompareEventCondition<Comparison>::Compare(float v, float reference) const {
    if constexpr (Comparison == FloatComparison::Less) {
        return useEqualse ? v <= reference : v < reference;
    } else {
        return useEqualse ? v >= reference : v > reference;
    }
}

template class FloatCompareEventCondition<FloatComparison::Less>;
template class FloatCompareEventCondition<FloatComparison::More>;

}  // namespace GameCore
