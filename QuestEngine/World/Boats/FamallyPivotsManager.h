#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"

namespace CreatureAI {
class CreatureAISystem;
}

namespace QuestEngine {

/// Carries the herd on the ship: Load seats the first members on the ship's pivots with their
/// creature AI switched off, Unload stands them on the coast's pivots, switches each back on and
/// lets it go. The herd is taken in the order of its set, one member a pivot.
class FamallyPivotsManager : public Engine::Component {
public:
    static void Describe(Engine::Type<FamallyPivotsManager>& type);

    void Load();
    void Unload();
    /// The coast pivots become the holder's active descendants, in hierarchy order.
    void SetCoastPivotsHolder(Engine::Transform* holder);

    const std::vector<Engine::Ref<CreatureAI::CreatureAISystem>>& Loaded() const { return _loaded; }

private:
    /// Seats the i-th herd member on the pivot, at its origin and turned as it is.
    Engine::Transform& Seat(int i, Engine::Transform& pivot);

    Engine::Ref<GameCore::TransformRuntimeSet> _tamed;
    std::vector<Engine::Ref<Engine::Transform>> _shipPivots;
    std::vector<Engine::Ref<Engine::Transform>> _coastPivots;
    /// The AIs switched off at boarding, in the herd's order, until they go ashore.
    std::vector<Engine::Ref<CreatureAI::CreatureAISystem>> _loaded;
};

}  // namespace QuestEngine
