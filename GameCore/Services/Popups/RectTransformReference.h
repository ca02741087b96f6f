#pragma once
#include "Engine/UI/RectTransform.h"
#include "GameCore/Foundation/Variables/ComponentVariable.h"
#include "GameCore/Foundation/Variables/VariableReference.h"

namespace GameCore {

/// The rectangle of an interface element held in an asset, for tweens that move towards it.
using RectTransformVariable = ComponentVariable<Engine::RectTransform>;
using RectTransformVariableSetter = ComponentVariableSetter<RectTransformVariable, Engine::RectTransform>;

/// A rectangle given in place or through a RectTransformVariable.
class RectTransformReference
    : public VariableReference<RectTransformVariable, Engine::Ref<Engine::RectTransform>> {
public:
    using VariableReference::VariableReference;
    operator Engine::RectTransform*() const { return Value().Get(); }
};

}  // namespace GameCore

template <>
struct Engine::Codec<GameCore::RectTransformReference>
    : GameCore::ReferenceCodec<GameCore::RectTransformReference> {};
