#pragma once
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Services/Conditions/ACondition.h"

namespace GameCore {

/// A condition, optionally inverted: one entry of a combined condition's list.
class LogicCondition {
public:
    static void Describe(Engine::Type<LogicCondition>& type);

    /// Throws DeadReference when no condition is set.
    bool Value() const { return _condition->Value() != _inverse; }

    Engine::Ref<ACondition> _condition;
    bool _inverse = false;
};

/// True when every entry is, read in list order up to the first false one; true for no entries.
class AndCondition : public ACondition {
public:
    static void Describe(Engine::Type<AndCondition>& type);

    bool Value() const override;

private:
    std::vector<LogicCondition> _conditions;
};

}  // namespace GameCore
