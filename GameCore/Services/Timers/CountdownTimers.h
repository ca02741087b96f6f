#pragma once
#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/DateTime.h"
#include "Engine/Values/TimeSpan.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/DateTimeVariable.h"
#include "GameCore/Foundation/Variables/TimeSpanVariable.h"

namespace GameCore {

/// Counts the span its variable holds down by a second each scaled second, from its first frame
/// or a start; at zero it raises `action`. The span left lives in the variable.
class TimeSpanTimerAction : public Engine::Component {
public:
    static void Describe(Engine::Type<TimeSpanTimerAction>& type);

    void FirstFrame() override { StartTimer(); }

    void StartTimer();
    /// At zero or below: raises `action` and answers true.
    bool ChechComplete();
    /// The variable's own reset, which leaves one second.
    void ResetToZero() { variable->ResetToZero(); }
    void ResetToDefault() { variable->ResetDefault(); }

private:
    Engine::Routine Countdown();

    Engine::Ref<TimeSpanVariable> variable;
    WiredEvent action;
};

/// A duration measured on the device's clock from a stored start, so it runs on while the game is
/// closed. While it runs it checks every frame; each tick carries the time left as of the frame
/// before.
class DateTimeTimer : public Engine::Component {
public:
    static void Describe(Engine::Type<DateTimeTimer>& type);

    void FirstFrame() override;
    void EveryFrame() override;

    Engine::DateTime LastStartedTime() { return lastStartedTime->Value(); }
    void SetLastStartedTime(Engine::DateTime value) { lastStartedTime->SetValue(value); }
    Engine::TimeSpan TimeFromCheck() { return timeFromCheck->Value(); }
    void SetTimeFromCheck(Engine::TimeSpan value) { timeFromCheck->SetValue(value); }
    /// The time left: negative once passed.
    Engine::TimeSpan DiffTime();

    void StartTimer();
    /// Complete when never started or when no time is left; raises onCheckComplete with the answer.
    bool checkComplete();
    void Complete();
    void OnTick();

private:
    Engine::Ref<DateTimeVariable> lastStartedTime;
    Engine::Ref<TimeSpanVariable> timeFromCheck;
    WiredEventBool onCheckComplete;
    WiredEventTimeSpan onTimerTick;
    WiredEvent onTimerComplited;
    bool debug = false;
    bool debugTicks = false;
    bool isComplited = false;
    Engine::TimeSpan elapsedTime;  // the time left, despite the name
};

/// Keeps "now" in a variable and later tells how long ago that was.
class OfflineTimer : public Engine::Component {
public:
    static void Describe(Engine::Type<OfflineTimer>& type);

    void SaveNow();
    /// Before any SaveNow this measures from the zero date-time.
    void SendDiff();

private:
    Engine::Ref<DateTimeVariable> dateTimeVariable;
    WiredEventTimeSpan onDiffOflineTime;
};

/// The engine's clock for wiring.
class EngineTime : public Engine::Asset {
public:
    static void Describe(Engine::Type<EngineTime>& type);

    /// Scaled seconds since the start.
    float _Time() const;
    float TimeScale() const;
    void SetTimeScale(float scale);
    float deltaTime() const;
};

}  // namespace GameCore
