/*
 * Looks for a loop in the trail by adding up the angles between neighbouring points as seen from
 * the trail's middle, and calls TryLoop once the sum reaches a full turn. The sum is cleared at
 * the end of each pass, so the loop must be present in the trail's current points.
 */
#include "QuestEngine/World/NPC/Maelstrom.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Values/Math.h"
#include "QuestEngine/World/NPC/Flyable.h"

namespace QuestEngine {

void Maelstrom::Describe(Engine::Type<Maelstrom>& type) {
    type.Field("trail", &Maelstrom::trail)
        .Field("centerPoint", &Maelstrom::centerPoint)
        .Field("onCross", &Maelstrom::onCross)
        .Field("positions", &Maelstrom::positions)
        .Field("center", &Maelstrom::center)
        .Field("angles", &Maelstrom::angles)
        .Field("_isLoopRate", &Maelstrom::_isLoopRate)
        .Field("_minRadius", &Maelstrom::_minRadius)
        .Field("lastLoopTime", &Maelstrom::lastLoopTime);
}

void Maelstrom::EveryFrame() {
    const int count = trail->GetPositions(positions);
    if (count == 0) return;
    glm::vec3 low = positions[0];
    glm::vec3 high = positions[0];
    for (const glm::vec3& point : positions) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // This is the middle of the bounding box, not the mean, so crowded points do not pull it: x
    // values of 0, 1 and 10 give 5.
    center = (low + high) / 2.0f;
    for (size_t i = 1; i < positions.size(); ++i) {
        angles += Engine::Angle(center - positions[i - 1], center - positions[i]);
        // Later points of the same pass can get here again; with `_isLoopRate` above zero, the
        // time check in TryLoop turns them away.
        if (angles >= 360) TryLoop();
    }
    angles = 0;
}

void Maelstrom::TryLoop() {
    const float now = static_cast<float>(Engine::Time::Now());
    if (now < lastLoopTime + _isLoopRate) return;
    lastLoopTime = now;
    onCross.Invoke();
    centerPoint->SetPosition(center);
    float radius = 0;
    for (const glm::vec3& point : positions)
        radius = std::max(radius, Engine::Distance(center, point));
    // By now the event has fired, `centerPoint` has moved and the waiting time has restarted, so a
    // loop that is too small still crosses but throws nothing.
    if (radius < _minRadius) return;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(center, radius)) {
        if (auto* flyable = collider->GetEntity().GetComponent<Flyable>()) flyable->Push(center);
    }
}

}  // namespace QuestEngine
