#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

/// A live component of a scene entity, such as the player's rigid body, put in by a
/// ComponentVariableSetter while that entity is enabled. A live object cannot be stored, so saving
/// and loading do nothing and `Loaded` stays false.
template <class T>
class ComponentVariable : public SavableVariable<Engine::Ref<T>> {
public:
    using Variable = SavableVariable<Engine::Ref<T>>;

    static void Describe(Engine::Type<ComponentVariable>& type) {
        type.template Base<Variable>()
            .Field("onValueChanged", &ComponentVariable::onValueChanged)
            .Operation("SetValue", static_cast<void (ComponentVariable::*)(T*)>(&ComponentVariable::SetValue))
            .Operation("SetValue", static_cast<void (ComponentVariable::*)(ComponentVariable*)>(
                                       &ComponentVariable::SetValue));
    }

    void SetValue(Engine::Ref<T> value) override { Variable::SetValue(value); }
    void SetValue(T* value) { Variable::SetValue(Engine::Ref<T>(value)); }
    void SetValue(ComponentVariable* other) { Variable::SetValue(Checked(other).Value()); }
    operator T*() { return this->Value().Get(); }

    void SaveValue() override {}
    void LoadValue() override {}
    WiredEventOf<Engine::Ref<T>>& _onValueChanged() override { return onValueChanged; }

private:
    WiredEventOf<Engine::Ref<T>> onValueChanged;
};

/// Puts the component of its kind found on its own entity into a variable while enabled, and
/// empties the variable when disabled.
template <class Variable, class T>
class ComponentVariableSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<ComponentVariableSetter>& type) { DescribeSetter(type); }
    /// The fields a setter shows to data, for the Describe of a derived setter.
    template <class Self>
    static void DescribeSetter(Engine::Type<Self>& type) {
        type.Field("variable", &ComponentVariableSetter::variable);
    }

    void Enabled() override { variable->SetValue(GetEntity().template GetComponent<T>()); }
    void Disabled() override { variable->SetValue(static_cast<T*>(nullptr)); }

protected:
    Engine::Ref<Variable> variable;
};

}  // namespace GameCore
