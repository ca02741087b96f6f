#pragma once
#include <limits>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/References.h"

namespace GameCore {

enum class FloatComparison { Less, More };

/// Compares each arriving value with the reference's current value: below it (Less) or above it
/// (More), or also equal with `useEqualse`. Raises `onInvoke(result != inverse)` first, then `onTrue`
/// or `onFalse` by the unflipped result. With `useDirtyValue` a value equal to the last one is
/// passed over; the last one starts as not-a-number, so the first value always counts.
template <FloatComparison Comparison>
class FloatCompareEventCondition : public Engine::Component {
public:
    static void Describe(Engine::Type<FloatCompareEventCondition>& type) {
        type.Field("comparisonValue", &FloatCompareEventCondition::comparisonValue)
            .Field("useEqualse", &FloatCompareEventCondition::useEqualse)
            .Field("useDirtyValue", &FloatCompareEventCondition::useDirtyValue)
            .Field("dirtyValue", &FloatCompareEventCondition::dirtyValue)
            .Field("onTrue", &FloatCompareEventCondition::onTrue)
            .Field("onFalse", &FloatCompareEventCondition::onFalse)
            .Field("inverse", &FloatCompareEventCondition::inverse)
            .Field("onInvoke", &FloatCompareEventCondition::onInvoke)
            .Field("debug", &FloatCompareEventCondition::debug)
            .Operation("DoCondition", &FloatCompareEventCondition::DoCondition);
    }

    void DoCondition(float v);

private:
    bool Compare(float v, float reference) const;

    FloatReference comparisonValue;
    bool useEqualse = false;
    bool useDirtyValue = true;
    float dirtyValue = std::numeric_limits<float>::quiet_NaN();
    WiredEvent onTrue;
    WiredEvent onFalse;
    bool inverse = false;
    WiredEventBool onInvoke;
    bool debug = false;
};

using FloatLessEventCondition = FloatCompareEventCondition<FloatComparison::Less>;
using FloatMoreEventCondition = FloatCompareEventCondition<FloatComparison::More>;

}  // namespace GameCore
