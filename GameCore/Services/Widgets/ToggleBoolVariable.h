#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Toggle.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"

namespace GameCore {

/// A toggle bound to a bool variable: it shows the variable when enabled and writes it on every
/// change. When read from a file its entity takes the variable's name with "Toggle" after it, and
/// the label in its children shows the variable's name.
class ToggleBoolVariable : public Engine::Component {
public:
    static void Describe(Engine::Type<ToggleBoolVariable>& type);

    /// Binds another variable: names, shows and listens as a new toggle would.
    void Init(BoolVariable* boolVariable);
    Engine::Toggle* toggle();

    void Validated() override;
    void Enabled() override;
    void Woken() override;

private:
    Engine::Ref<BoolVariable> variable;
    Engine::Ref<Engine::Toggle> _toggle;
};

}  // namespace GameCore
