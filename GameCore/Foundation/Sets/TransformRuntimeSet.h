#pragma once
#include "Engine/Core/Transform.h"
#include "GameCore/Foundation/Sets/RuntimeSet.h"
#include "GameCore/Foundation/Variables/IResetable.h"

namespace GameCore {

/// The transforms of scene entities that setters registered.
class TransformRuntimeSet : public RuntimeSet<Engine::Transform*>, public IResetable {
public:
    static void Describe(Engine::Type<TransformRuntimeSet>& type);

    /// The live member nearest to target by world position, the first registered of equals; null
    /// when there is none.
    Engine::Transform* FindNearWith(const Engine::Transform& target);
    /// Activates or deactivates every member's entity, through the guarded iteration.
    void SetActive(bool active);
    void ResetDefault() override { Clear(); }
};

}  // namespace GameCore
