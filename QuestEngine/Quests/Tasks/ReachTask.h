#pragma once
#include <vector>

#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "QuestEngine/Quests/Tasks/AMonoTask.h"

namespace QuestEngine {

/// Go to a place. Its progress is the way left to the target; scene wiring reports the arrival.
class ReachTask : public AMonoTask {
public:
    static void Describe(Engine::Type<ReachTask>& type);

    /// Measures the start distance, binds the helpers (inactive entities too, so also those on its
    /// own entity), then the common start.
    void StartTask() override;
    /// The arrival: success, then completion.
    void CompletTastWithSuccess() { SuccessTask(); }

    Engine::Transform* Target() const { return _target.Get(); }
    void SetTarget(Engine::Transform* target) { _target = target; }

private:
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<GameCore::TransformVariable> player;
    std::vector<Engine::Ref<ITaskHelper>> _helpers;
};

}  // namespace QuestEngine
