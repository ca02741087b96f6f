#pragma once
#include <vector>

#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "QuestEngine/Quests/Loot/Loot.h"
#include "QuestEngine/Quests/Tasks/AMonoTask.h"

namespace QuestEngine {

/// A task done after so many matching inputs. Each start counts afresh from zero.
class ACountTask : public AMonoTask {
public:
    static void Describe(Engine::Type<ACountTask>& type);

    /// A fresh count, the helpers bound (active entities only, before this entity is switched on),
    /// then the common start.
    void StartTask() override;

    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    int CurrentCount() const { return _currentCount; }
    void SetCurrentCount(int count) { _currentCount = count; }
    GameCore::TransformRuntimeSet* Targets() const { return _targets.Get(); }

protected:
    int _count = 0;
    /// Not stored with the scene; only a fill-stat task adds to it.
    int _currentCount = 0;
    Engine::Ref<GameCore::TransformRuntimeSet> _targets;
    std::vector<Engine::Ref<ITaskHelper>> _helpers;
};

/// Done when enough of the creatures in its target set have died.
class KillTask : public ACountTask {
public:
    static void Describe(Engine::Type<KillTask>& type);

    /// Counts the death when the creature's transform is in the target set.
    void OnNPCDeath(Engine::Entity* creature);
};

/// Done when enough pick-ups of one loot kind were made.
class CollectTask : public ACountTask {
public:
    static void Describe(Engine::Type<CollectTask>& type);

    /// Counts the pick-up when it is of this task's kind.
    void OnLootPicuped(Loot* loot);

protected:
    Engine::Ref<Loot> _loot;
};

/// A collect task under another name, for the creatures a player scares away.
class ScareTask : public CollectTask {
public:
    static void Describe(Engine::Type<ScareTask>& type) { type.Base<CollectTask>(); }
};

}  // namespace QuestEngine
