/*
 * Measures how far a task has come, either as steps out of a count or as distance covered towards
 * a target. The count can be written to JSON and read back; the reach progress is computed from
 * live positions at every call and stores only its starting distance.
 */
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
    // Nothing to count means done, and the division by zero is avoided.
    if (_count == 0) return 1.0f;
    return static_cast<float>(_current) / static_cast<float>(_count);
}

std::string CountProgress::Text() const {
    return Engine::Format("{0}/{1}", _current, _count);
}

Engine::Json ToJson(const CountProgress& progress) {
    return Engine::Json::Object({{"_count", progress.Count()}, {"_current", progress.Current()}});
}

bool FromJson(const Engine::Json& json, CountProgress& out) {
    auto whole = [&json](const char* key, int& value) {
        const Engine::Json* member = json.IsObject() ? json.Find(key) : nullptr;
        if (!member || !member->IsInteger()) return false;
        const std::int64_t number = member->AsInt();
        // Checked before narrowing: 2147483648 is refused instead of wrapping to a negative
        // number.
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            return false;
        value = static_cast<int>(number);
        return true;
    };
    int count = 0;
    int current = 0;
    // `out` is written only once both members are valid, so a failed read leaves it unchanged.
    if (!whole("_count", count) || !whole("_current", current)) return false;
    out = CountProgress(count, current);
    return true;
}

// The starting distance is measured through _target and _player, so both must be declared before
// it in the class, and neither may be null.
ReachTaskProgress::ReachTaskProgress(Engine::Transform* target, Engine::Transform* player)
    : _target(target), _player(player), _sqrStartDistanceToTarget(SqrMagnitudeToTarget()) {}

float ReachTaskProgress::SqrMagnitudeToTarget() const {
    const Engine::Vector3 way = _target->Position() - _player->Position();
    return way.x * way.x + way.y * way.y + way.z * way.z;
}

float ReachTaskProgress::Value() const {
    if (_sqrStartDistanceToTarget <= 0.0f) return 1.0f;
    // The share uses squared distances: from 10 m down to 5 m it gives 1 - 25/100 = 0.75. Moving
    // beyond the starting distance stays at 0.
    return 1.0f - std::clamp(SqrMagnitudeToTarget() / _sqrStartDistanceToTarget, 0.0f, 1.0f);
}

std::string ReachTaskProgress::Text() const {
    return Engine::Format("{0:f1} m", std::sqrt(SqrMagnitudeToTarget()));
}

bool ReachTaskProgress::IsComplete() const {
    // No positive float is below this limit, so the squared distance must be exactly zero; 1 cm
    // away is not complete.
    return SqrMagnitudeToTarget() < std::numeric_limits<float>::denorm_min();
}

}  // namespace QuestEngine
