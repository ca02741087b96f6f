/*
 * Times things through shared variables and reports by events. One timer takes a second at a time
 * off a stored span, another compares a stored start time plus a duration with the local clock,
 * and a third reports how long ago a saved moment was. The clock-based ones work from stored
 * times, so time spent with the program closed counts as well. A last component exposes the
 * engine's own clock and time scale.
 */
#include "GameCore/Services/Timers/CountdownTimers.h"

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"
#include "GameCore/Foundation/Variables/LocalNow.h"

namespace GameCore {

void TimeSpanTimerAction::Describe(Engine::Type<TimeSpanTimerAction>& type) {
    type.Field("variable", &TimeSpanTimerAction::variable)
        .Field("action", &TimeSpanTimerAction::action)
        .Operation("StartTimer", &TimeSpanTimerAction::StartTimer)
        .Operation("ChechComplete", &TimeSpanTimerAction::ChechComplete)
        .Operation("ResetToZero", &TimeSpanTimerAction::ResetToZero)
        .Operation("ResetToDefault", &TimeSpanTimerAction::ResetToDefault);
}

bool TimeSpanTimerAction::ChechComplete() {
    if (variable->Value().TotalSeconds() > 0) return false;
    action.Invoke();
    return true;
}

// A span that is already used up fires the action at once and starts no routine. Otherwise running
// routines are stopped first, because two countdowns at once would take off two seconds per
// second.
void TimeSpanTimerAction::StartTimer() {
    if (ChechComplete()) return;
    StopAllRoutines();
    StartRoutine(Countdown());
}

Engine::Routine TimeSpanTimerAction::Countdown() {
    // Whole seconds are taken off, so a span of 2.5 needs three waits: 1.5 and 0.5 are still above
    // zero, and the third step passes it.
    while (variable->Value().TotalSeconds() > 0) {
        co_await Engine::Seconds(1);
        variable->AddSeconds(-1);
    }
    ChechComplete();
}

void DateTimeTimer::Describe(Engine::Type<DateTimeTimer>& type) {
    type.Field("lastStartedTime", &DateTimeTimer::lastStartedTime)
        .Field("timeFromCheck", &DateTimeTimer::timeFromCheck)
        .Field("onCheckComplete", &DateTimeTimer::onCheckComplete)
        .Field("onTimerTick", &DateTimeTimer::onTimerTick)
        .Field("onTimerComplited", &DateTimeTimer::onTimerComplited)
        .Field("debug", &DateTimeTimer::debug)
        .Field("debugTicks", &DateTimeTimer::debugTicks)
        .Field("isComplited", &DateTimeTimer::isComplited)
        .Property("LastStartedTime", &DateTimeTimer::LastStartedTime, &DateTimeTimer::SetLastStartedTime)
        .Property("TimeFromCheck", &DateTimeTimer::TimeFromCheck, &DateTimeTimer::SetTimeFromCheck)
        .Property("DiffTime", &DateTimeTimer::DiffTime)
        .Operation("StartTimer", &DateTimeTimer::StartTimer)
        .Operation("checkComplete", &DateTimeTimer::checkComplete)
        .Operation("Complete", &DateTimeTimer::Complete)
        .Operation("OnTick", &DateTimeTimer::OnTick);
}

// The time left, not clamped at zero: a start at 10:00 with 30 minutes gives 10 minutes at 10:20
// and -10 minutes at 10:40.
Engine::TimeSpan DateTimeTimer::DiffTime() {
    return lastStartedTime->Value() + timeFromCheck->Value() - LocalNow();
}

bool DateTimeTimer::checkComplete() {
    // A start time of zero ticks counts as complete, whatever the duration.
    const bool complete = lastStartedTime->Value().Ticks() == 0 || DiffTime().Ticks() <= 0;
    if (debug) Engine::Log::Info(Engine::Format("checkComplete.{0}", complete), Path());
    // Raised on every check, so listeners hear false each frame while the timer runs.
    onCheckComplete.Invoke(complete);
    return complete;
}

void DateTimeTimer::FirstFrame() {
    isComplited = checkComplete();
    // A timer that ran out before this frame, or has no start time, reports completion here, and
    // EveryFrame then stays idle until StartTimer().
    if (isComplited) Complete();
    if (debug) {
        Engine::Log::Info(Engine::Format("isComplited = {0}", isComplited), Path());
        Engine::Log::Info(Engine::Format("LastStartedTime.Ticks = {0}", LastStartedTime().Ticks()), Path());
        Engine::Log::Info(Engine::Format("DiffTime = {0}", DiffTime()), Path());
    }
}

void DateTimeTimer::EveryFrame() {
    if (isComplited) return;
    OnTick();
    // Despite its name, elapsedTime holds the time left. It is refreshed after the tick, so the
    // first tick after StartTimer() carries the full duration.
    elapsedTime = DiffTime();
    if (checkComplete()) {
        // Set before Complete(), so that a handler calling StartTimer() can clear it and keep the
        // timer running; set afterwards, it would cancel that restart.
        isComplited = true;
        Complete();
    }
}

void DateTimeTimer::StartTimer() {
    if (debug) {
        Engine::Log::Info("StartTimer", Path());
        Engine::Log::Info(Engine::Format("TimeFromCheck = {0}", TimeFromCheck()), Path());
    }
    lastStartedTime->SetValue(LocalNow());
    elapsedTime = timeFromCheck->Value();
    isComplited = false;
}

void DateTimeTimer::OnTick() {
    onTimerTick.Invoke(elapsedTime);
    if (debugTicks) Engine::Log::Info(DebugStringExtensions::Log(onTimerTick, elapsedTime), Path());
}

void DateTimeTimer::Complete() {
    onTimerComplited.Invoke();
    if (debug)
        Engine::Log::Info(DebugStringExtensions::comp("DateTimeTimer.Complete") + "\n" +
                              DebugStringExtensions::Log(onTimerComplited),
                          Path());
}

void OfflineTimer::Describe(Engine::Type<OfflineTimer>& type) {
    type.Field("dateTimeVariable", &OfflineTimer::dateTimeVariable)
        .Field("onDiffOflineTime", &OfflineTimer::onDiffOflineTime)
        .Operation("SaveNow", &OfflineTimer::SaveNow)
        .Operation("SendDiff", &OfflineTimer::SendDiff);
}

void OfflineTimer::SaveNow() {
    dateTimeVariable->SetValue(LocalNow());
    dateTimeVariable->SaveValue();
    Engine::Log::Info(Engine::Format("dateTimeVariable.Value = {0}", dateTimeVariable->Value()), Path());
}

void OfflineTimer::SendDiff() {
    // Loading first makes the difference count from the saved moment and not from a value changed
    // in memory since.
    dateTimeVariable->LoadValue();
    // Negative if the local clock now reads earlier than the saved time.
    const Engine::TimeSpan away = LocalNow() - dateTimeVariable->Value();
    Engine::Log::Info(Engine::Format("{0}", away), Path());
    onDiffOflineTime.Invoke(away);
}

void EngineTime::Describe(Engine::Type<EngineTime>& type) {
    type.Property("_Time", &EngineTime::_Time)
        .Property("TimeScale", &EngineTime::TimeScale, &EngineTime::SetTimeScale)
        .Property("deltaTime", &EngineTime::deltaTime);
}

float EngineTime::_Time() const {
    return static_cast<float>(Engine::Time::Now());
}
float EngineTime::TimeScale() const {
    return Engine::Time::TimeScale();
}
// Changes the scale for the whole engine; the component keeps none of its own.
void EngineTime::SetTimeScale(float scale) {
    Engine::Time::SetTimeScale(scale);
}
float EngineTime::deltaTime() const {
    return Engine::Time::DeltaTime();
}

}  // namespace GameCore
