#pragma once
#include "Engine/Core/Asset.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore {

/// One wired event kept in an asset, so that several owners can share it.
class WiredEventVariable : public Engine::Asset {
public:
    static void Describe(Engine::Type<WiredEventVariable>& type) {
        type.Field("_value", &WiredEventVariable::_value).Operation("Invoke", &WiredEventVariable::Invoke);
    }

    void Invoke() { _value.Invoke(); }

private:
    WiredEvent _value;
};

}  // namespace GameCore
