#pragma once
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Json/Json.h"
#include "Engine/Types/Type.h"

namespace QuestEngine {

/// How far a task has got, for its bar and the text beside it.
class IProgress {
public:
    virtual ~IProgress() = default;
    /// The fraction done, in [0, 1] for the kinds here.
    virtual float Value() const = 0;
    virtual std::string Text() const = 0;
    virtual bool IsComplete() const = 0;
    /// One step forward.
    virtual void Progress() = 0;
};

/// The progress of a task that has no measure: always full, never complete.
class FullProgress : public IProgress {
public:
    float Value() const override { return 1.0f; }
    std::string Text() const override { return {}; }
    bool IsComplete() const override { return false; }
    void Progress() override {}
};

/// Steps counted towards a total. Achievements store it as {"_count": N, "_current": M}.
class CountProgress : public IProgress {
public:
    static void Describe(Engine::Type<CountProgress>& type);

    CountProgress() = default;
    explicit CountProgress(int count) : _count(count) {}
    CountProgress(int count, int current) : _count(count), _current(current) {}

    /// A count of 0 is done from the start, so it reads 1 rather than 0/0.
    float Value() const override;
    /// "current/count".
    std::string Text() const override;
    bool IsComplete() const override { return _current >= _count; }
    void Progress() override { ++_current; }
    void Progress(int add) { _current += add; }

    int Current() const { return _current; }
    int Count() const { return _count; }
    void Complete() { _current = _count; }
    void Reset() { _current = 0; }

private:
    int _count = 0;
    int _current = 0;
};

/// {"_count": N, "_current": M}, in this order.
Engine::Json ToJson(const CountProgress& progress);
/// False, leaving `out` as it was, unless both members are whole numbers that fit an int.
bool FromJson(const Engine::Json& json, CountProgress& out);

/// The way left between the player and a target, against the way there was at the start.
class ReachTaskProgress : public IProgress {
public:
    ReachTaskProgress(Engine::Transform* target, Engine::Transform* player);

    /// One less the squared distance over the squared start distance; 1 when it started on the target.
    float Value() const override;
    /// The distance in metres with one decimal, "12.3 m".
    std::string Text() const override;
    bool IsComplete() const override;
    void Progress() override {}

    /// Throws if the target or the player is gone.
    float SqrMagnitudeToTarget() const;

private:
    Engine::Ref<Engine::Transform> _target;
    Engine::Ref<Engine::Transform> _player;
    float _sqrStartDistanceToTarget = 0.0f;
};

}  // namespace QuestEngine
