#pragma once
#include <string>
#include <utility>

#include "Engine/Core/Callback.h"
#include "Engine/Log/Log.h"
#include "GameCore/Foundation/Variables/ASavableVariable.h"
#include "GameCore/Foundation/Variables/VariablePayload.h"

namespace GameCore {

/// The object an operation was given, or DeadReference when it got none.
template <class T>
T& Checked(T* object) {
    if (!object) throw Engine::DeadReference();
    return *object;
}

/// A variable asset holding one value of type T with its default. Reading `Value` loads the stored
/// value once; writing it calls `OnValueChanged`, then the typed wired event, then saves when
/// savable. Each concrete type says how it stores and loads.
template <class T>
class SavableVariable : public ASavableVariable {
public:
    using ValueType = T;
    using Payload = PayloadOf<T>;

    static void Describe(Engine::Type<SavableVariable>& type) {
        type.template Base<ASavableVariable>()
            .Field("DeveloperDescription", &SavableVariable::DeveloperDescription)
            .Field("categoryTag", &SavableVariable::categoryTag)
            .Field("isSavable", &SavableVariable::isSavable)
            .Field("_value", &SavableVariable::_value)
            .Field("defaultValue", &SavableVariable::defaultValue)
            .Field("ResetByDefault", &SavableVariable::ResetByDefault)
            .Property("Value", &SavableVariable::Value, &SavableVariable::SetValue)
            .Property("DefaultValue", &SavableVariable::DefaultValue);
    }

    bool IsSavable() const override { return isSavable; }
    const T& DefaultValue() const { return defaultValue; }

    virtual T Value() {
        if (IsSavable() && !Loaded) LoadValue();
        return _value;
    }

    /// Notifies even when the value is the same. A write counts as loaded, so a later load (such as
    /// the one a save may read through) cannot replace what was written.
    virtual void SetValue(T value) {
        _value = value;
        Loaded = true;
        OnValueChanged.Invoke(VariablePayload<T>::Of(value));
        // What a handler wrote meanwhile is what the wired event carries.
        T now = _value;
        _onValueChanged().Invoke(VariablePayload<T>::Of(now));
        if (IsSavable()) SaveValue();
    }

    /// Types that store nothing of their own only say so in the log.
    void SaveValue() override { Engine::Log::Info("SavableVariable.SaveValue." + Name()); }
    void LoadValue() override { Loaded = true; }

    /// Only when `ResetByDefault` is set: writes the default, then saves whether savable or not.
    /// (Storing the asset's own file after a reset, or creating assets under "Assets/...", is an
    /// authoring editor's bookkeeping; there is nothing to do for it here.)
    void ResetDefault() override {
        if (!ResetByDefault) return;
        SetValue(defaultValue);
        SaveValue();
    }

    void Enabled() override {
        if (isSavable && !Loaded) LoadValue();
    }
    void Disabled() override {
        if (isSavable) SaveValue();
    }

    /// The typed wired event of the concrete type (its `onValueChanged` field).
    virtual WiredEventOf<T>& _onValueChanged() = 0;

    Engine::Callback<Payload> OnValueChanged;
    /// Set once the stored value was loaded (or a value written); never cleared.
    bool Loaded = false;

protected:
    std::string DeveloperDescription;
    std::string categoryTag = "Default";
    bool isSavable = false;
    T _value{};
    T defaultValue{};
    bool ResetByDefault = false;
};

}  // namespace GameCore
