#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"

namespace GameCore {

/// Registers a transform (its own entity's unless told otherwise) in a set while it is enabled.
class TransformRuntimeSetValueSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<TransformRuntimeSetValueSetter>& type);

    void Woken() override;
    void Enabled() override;
    void Disabled() override;

    Engine::Ref<TransformRuntimeSet> set;

private:
    void AddValue();

    Engine::Ref<Engine::Transform> _value;
};

}  // namespace GameCore
