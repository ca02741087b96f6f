#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/Wiring/WiredEvent.h"

namespace GameCore {

/// What a variable's change notifications carry: the value itself, or for a held engine object a
/// pointer that is valid for the call.
template <class T>
struct VariablePayload {
    using Type = T;
    static const T& Of(const T& value) { return value; }
};

template <class T>
struct VariablePayload<Engine::Ref<T>> {
    using Type = T*;
    static T* Of(const Engine::Ref<T>& value) { return value.Get(); }
};

template <class T>
using PayloadOf = typename VariablePayload<T>::Type;

/// The typed wired event of a value type (WiredEventInt for int, WiredEventTransform for a transform).
template <class T>
using WiredEventOf = Engine::WiredEvent<PayloadOf<T>>;

}  // namespace GameCore
