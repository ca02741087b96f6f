#pragma once
#include "Engine/Core/Asset.h"
#include "Engine/Types/Type.h"

namespace GameCore {

/// A yes-or-no question about the game's state, asked anew at every read.
class ACondition : public Engine::Asset {
public:
    static void Describe(Engine::Type<ACondition>& type);

    virtual bool Value() const = 0;
    explicit operator bool() const { return Value(); }
};

}  // namespace GameCore
