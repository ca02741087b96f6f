#pragma once
#include <string>

#include "GameCore/Foundation/Sets/RuntimeSet.h"

namespace GameCore {

/// A set of numbers, which also serves as an authored table indexed by level. `separators` are the
/// characters that split a pasted list of numbers.
template <class T>
class NumberRuntimeSet : public RuntimeSet<T> {
public:
    static void Describe(Engine::Type<NumberRuntimeSet>& type) {
        RuntimeSet<T>::DescribeSet(type);
        type.Field("separators", &NumberRuntimeSet::separators);
    }

    std::string separators = std::is_integral_v<T> ? "\n\t\r,.:;" : "\n\t,.:;";
};

using IntRuntimeSet = NumberRuntimeSet<int>;
using FloatRuntimeSet = NumberRuntimeSet<float>;

}  // namespace GameCore
