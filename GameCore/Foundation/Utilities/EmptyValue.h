#pragma once
#include "Engine/Values/Color.h"

namespace GameCore {

/// The value a lookup gives when it finds nothing, and the "none yet" of a shuffle bag: a
/// default-made value, except that a colour's is transparent black rather than opaque black.
template <class T>
T EmptyValue() {
    if constexpr (std::is_same_v<T, Engine::Color>) {
        return Engine::Color::Clear;
    } else {
        return T{};
    }
}

}  // namespace GameCore
