#pragma once
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"

namespace QuestEngine {

/// The candidates of a target choice, and the rule that picks one of them.
class SelectionStrategy : public Engine::Asset {
public:
    static void Describe(Engine::Type<SelectionStrategy>& type);

    /// Appends, duplicates included. Candidates destroyed since they were added are dropped first, so
    /// that the choice made right after never meets one.
    void AddTarget(Engine::Transform* target);
    /// Removes the first occurrence.
    void RemoveTarget(Engine::Transform* target);
    bool Contains(Engine::Transform* target) const;
    void Clear() { _targets.clear(); }
    const std::vector<Engine::Ref<Engine::Transform>>& Targets() const { return _targets; }

    /// The chosen candidate.
    virtual Engine::Transform* Target() = 0;

protected:
    std::vector<Engine::Ref<Engine::Transform>> _targets;
};

/// Chooses the candidate nearest the player, the first of equals; throws when there is none.
class NearTargetSelectionStrategy : public SelectionStrategy {
public:
    static void Describe(Engine::Type<NearTargetSelectionStrategy>& type);

    Engine::Transform* Target() override;

private:
    Engine::Ref<GameCore::TransformVariable> _player;
};

}  // namespace QuestEngine
