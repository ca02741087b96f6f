#pragma once
#include <string>

#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

/// An animal's gender; records store it as its number.
enum class Gender { FEMALE = 0, MALE = 1 };

using WiredEventGender = Engine::WiredEvent<Gender>;

/// The gender the player chose, for the run only: it is kept inside the player's record, never under
/// the variable's own name.
class GenderVariable : public GameCore::SavableVariable<Gender> {
public:
    static void Describe(Engine::Type<GenderVariable>& type);
    static void RegisterEnums();

    using SavableVariable::SetValue;
    void SetValue(GenderVariable* other) { SetValue(GameCore::Checked(other).Value()); }
    /// Takes "MALE", "FEMALE" or a number, quietly: no callback, no wired event. A text that names no
    /// gender gives FEMALE.
    void SetValue(std::string text);

    operator Gender() { return Value(); }

    void SaveValue() override {}
    void LoadValue() override {}
    WiredEventGender& _onValueChanged() override { return onValueChanged; }

private:
    bool _ignoreCase = false;
    WiredEventGender onValueChanged;
};

}  // namespace QuestEngine
