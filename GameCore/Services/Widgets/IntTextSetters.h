#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/IntVariable.h"

namespace GameCore {

/// Shows several integer variables through one format ("{0}/{1}" by default), refreshed whenever
/// any of them changes.
class IntVariablesTextSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<IntVariablesTextSetter>& type);

    /// Follows the new list at once, enabled or not.
    void SetVariables(std::vector<Engine::Ref<IntVariable>> newVariables);
    /// The argument is ignored: the text is built from every variable's value.
    void OnValueChanged(int obj);

    void Enabled() override;
    void Disabled() override;

private:
    void Subscribe();
    void Unsubscribe();

    Engine::Ref<Engine::Label> _textComponent;
    std::vector<Engine::Ref<IntVariable>> variables;
    std::string Format = "{0}/{1}";
};

/// Writes a number through `_foramt` ("{0}") on the label of its entity, when told to.
class SetIntValueAsText : public Engine::Component {
public:
    static void Describe(Engine::Type<SetIntValueAsText>& type);

    void Set(IntVariable* variable);
    void Set(int value);

    void Woken() override;

private:
    Engine::Ref<Engine::Label> _text;
    std::string _foramt = "{0}";
};

}  // namespace GameCore
