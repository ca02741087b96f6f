#pragma once
#include "GameCore/Foundation/Sets/RuntimeSet.h"
#include "GameCore/Services/Conditions/ACondition.h"

namespace GameCore {

/// True while a runtime set has no members. A kind of it names the set it asks about.
template <class T>
class RuntimeSetIsEmpty : public ACondition {
public:
    bool Value() const override { return set().IsEmpty(); }
    virtual const RuntimeSet<T>& set() const = 0;
};

}  // namespace GameCore
