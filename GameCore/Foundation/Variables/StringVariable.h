#pragma once
#include <memory>
#include <string>

#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

/// A text; a missing key reads the default value. Every save also flushes the stored settings.
class StringVariable : public SavableVariable<std::string> {
public:
    static void Describe(Engine::Type<StringVariable>& type);

    /// A new variable that is no asset of the database and never saved, holding a text.
    static std::unique_ptr<StringVariable> FromValue(std::string value);

    operator std::string() { return Value(); }

    void SaveValue() override;
    void LoadValue() override;
    WiredEventString& _onValueChanged() override { return onValueChanged; }

private:
    WiredEventString onValueChanged;
};

}  // namespace GameCore
