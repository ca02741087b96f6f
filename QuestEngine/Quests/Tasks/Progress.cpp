#include "QuestEngine/Quests/Tasks/Progress.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Values/Format.h"

namespace QuestEngine {

void CountProgress::Describe(Engine::Type<CountProgress>& type) {
    type.Field("_count", &CountProgress::_count).Field("_current", &CountProgress::_current);
}

float CountProgress::Value() const {
    if (_count == 0) return 1.0f;
    return static_cast<float>(_current) / static_cast<float>(_count);
}

std::string CountProgress::Text() const {
    return Engine::Format("{0}/{1}", _current, _count);
}

ReachTaskProgress::ReachTaskProgress(Engine::Transform* target, Engine::Transform* player)
    : _target(target), _player(player), _sqrStartDistanceToTarget(SqrMagnitudeToTarget()) {}

float ReachTaskProgress::SqrMagnitudeToTarget() const {
    const Engine::Vector3 way = _target->Position() - _player->Position();
    return way.x * way.x + way.y * way.y + way.z * way.z;
}

float ReachTaskProgress::Value() const {
    if (_sqrStartDistanceToTarget <= 0.0f) return 1.0f;
    return 1.0f - std::clamp(SqrMagnitudeToTarget() / _sqrStartDistanceToTarget, 0.0f, 1.0f);
}

std::string ReachTaskProgress::Text() const {
    return Engine::Format("{0:f1} m", std::sqrt(SqrMagnitudeToTarget()));
}

bool ReachTaskProgress::IsComplete() const {
    return SqrMagnitudeToTarget() < std::numeric_limits<float>::denorm_min();
}

}  // namespace QuestEngine
