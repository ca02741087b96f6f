#pragma once
#include "Engine/UI/RectTransform.h"
#include "GameCore/Foundation/Variables/ComponentVariable.h"
#include "GameCore/Foundation/Variables/VariableReference.h"

namespace GameCore {

/// An interface rectangle of a scene entity, such as the coin counter that reward icons fly to.
using RectTransformVariable = ComponentVariable<Engine::RectTransform>;

class RectTransformVariableSetter
    : public ComponentVariableSetter<RectTransformVariable, Engine::RectTransform> {
public:
    static void Describe(Engine::Type<RectTransformVariableSetter>& type);

    /// Authoring: links a new variable of its own, which the editor is asked to store under the
    /// scene's name and this entity's.
    void CreateVariableInstance();
};

class RectTransformReference
    : public VariableReference<RectTransformVariable, Engine::Ref<Engine::RectTransform>> {
public:
    using VariableReference::VariableReference;
    static void Describe(Engine::Type<RectTransformReference>& type) {
        VariableReference::Describe(type);
        type.Property("anchoredPosition", &RectTransformReference::AnchoredPosition,
                      &RectTransformReference::SetAnchoredPosition);
    }
    operator Engine::RectTransform*() const { return Value().Get(); }
    /// On the held rectangle; throws DeadReference while none is held.
    glm::vec2 AnchoredPosition() const { return Value()->AnchoredPosition(); }
    void SetAnchoredPosition(glm::vec2 position) { Value()->SetAnchoredPosition(position); }
};

}  // namespace GameCore

template <>
struct Engine::Codec<GameCore::RectTransformReference>
    : GameCore::ReferenceCodec<GameCore::RectTransformReference> {};
