#pragma once
#include <vector>

#include "QuestEngine/Quests/Tasks/AMonoTask.h"

namespace QuestEngine {

/// Follow a way: the holder's children are its points, shown one at a time in child order.
class WaypointsTask : public AMonoTask {
public:
    static void Describe(Engine::Type<WaypointsTask>& type);

    /// A count of the points, the helpers bound (active entities only), the first point and then
    /// the holder switched on, then the common start.
    void StartTask() override;
    /// The common step; then the holder is hidden after the last point, or the next point shown.
    void ForwardProgress() override;
    /// Counts the point when it is the one shown now, hiding it.
    void OnWaypointReached(Engine::Transform* reachedPoint);

    /// The point due now; null when the progress is no count or the way is done.
    Engine::Entity* CurrentPoint() const;

private:
    std::shared_ptr<CountProgress> CountOf() const {
        return std::dynamic_pointer_cast<CountProgress>(_progress);
    }

    Engine::Ref<Engine::Transform> _waypointsHolder;
    std::vector<Engine::Ref<ITaskHelper>> _helpers;
};

}  // namespace QuestEngine
