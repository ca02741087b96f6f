#include "GameCore/Foundation/Sets/TransformRuntimeSetValueSetter.h"

#include "Engine/Core/Transform.h"

namespace GameCore {

void TransformRuntimeSetValueSetter::Describe(Engine::Type<TransformRuntimeSetValueSetter>& type) {
    type.Field("set", &TransformRuntimeSetValueSetter::set);
}

void TransformRuntimeSetValueSetter::Woken() {
    if (!_value) _value = &GetTransform();
    AddValue();
}

// On the first activation this repeats the add of Woken, which the set ignores.
void TransformRuntimeSetValueSetter::Enabled() {
    AddValue();
}

void TransformRuntimeSetValueSetter::Disabled() {
    set->Remove(_value.Get());
}

void TransformRuntimeSetValueSetter::AddValue() {
    if (_value) set->Add(_value.Get());
}

}  // namespace GameCore
