/*
 * Runs the staged opening of a race or a fight when its task starts. Each helper's Init accepts
 * one kind of task and hooks its started and complete events; the started handler lowers a ready
 * flag and hands three steps to RunStart, which chains them through the fade and the timer. The
 * steps run later, from callbacks, so the ready flag stays false until the last one raises it.
 * Completion only detaches the two handlers.
 */
#include "QuestEngine/Quests/TaskHelpers/StartTaskHelpers.h"

#include <stdexcept>

#include "Engine/Log/Log.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"

namespace QuestEngine {
namespace {

/// The steps of a start that differ between its kinds.
struct StartSteps {
    std::function<void()> covered;
    std::function<void()> uncovered;
    std::function<void()> go;
};

/// Covers the screen, runs `covered`, clears it, runs `uncovered`, counts three seconds down and
/// runs `go`. Steps that come after the helper is gone are dropped.
void RunStart(Engine::Component& helper, GameCore::FadeInOut& fade, GameCore::OnTicksTimer& timer,
              StartSteps steps) {
    // The callbacks outlive this call, so they capture these references and the steps by value.
    // The steps hold a raw pointer to the helper, which is why every stage tests `alive` before it
    // runs one.
    const Engine::Ref<Engine::Component> alive(&helper);
    const Engine::Ref<GameCore::FadeInOut> fader(&fade);
    const Engine::Ref<GameCore::OnTicksTimer> countdown(&timer);
    fade.Fade_In([=] {
        if (!alive) return;
        steps.covered();
        fader->Fade_Out([=] {
            if (!alive) return;
            steps.uncovered();
            countdown->StartTimer(3, nullptr, nullptr, [=] {
                if (alive) steps.go();
            });
        });
    });
}

// Setters run in list order, so if two of them move the same transform the later one decides where
// it ends up.
void SetAll(const std::vector<TransformFromToSetter>& setters) {
    for (const TransformFromToSetter& setter : setters)
        setter.Set();
}

}  // namespace

void TransformFromToSetter::Describe(Engine::Type<TransformFromToSetter>& type) {
    type.Field("_from", &TransformFromToSetter::_from).Field("_to", &TransformFromToSetter::_to);
}

// The transform in _from is the one that moves, and _to is only read. Position and rotation are
// copied; scale is left as it was.
void TransformFromToSetter::Set() const {
    Engine::Transform& from = *_from.Value();
    const Engine::Transform& to = *_to.Value();
    from.SetPosition(to.Position());
    from.SetRotation(to.Rotation());
}

void WaypointStartTaskHelper::Describe(Engine::Type<WaypointStartTaskHelper>& type) {
    using Self = WaypointStartTaskHelper;
    type.Field("_fadeInOut", &Self::_fadeInOut)
        .Field("_timer", &Self::_timer)
        .Field("_runersAndPoints", &Self::_runersAndPoints)
        .Field("_rideReady", &Self::_rideReady)
        .Field("OnStart", &Self::OnStart);
}

void WaypointStartTaskHelper::Init(ITask* task) {
    // The cast serves as a filter: for any other kind of task no handler is added and the helper
    // stays idle.
    _task = dynamic_cast<WaypointsTask*>(task);
    if (!_task) return;
    task->OnTaskStartedWiredAction().Add(this, &WaypointStartTaskHelper::OnTaskStarted);
    task->OnTaskCompleteWiredAction().Add(this, &WaypointStartTaskHelper::OnTaskComplete);
}

void WaypointStartTaskHelper::OnTaskStarted(ITask*) {
    // Lowered before the fade begins, so listeners hear "not ready" for the whole cover, clear and
    // countdown sequence.
    _rideReady.Invoke(false);
    RunStart(*this, *_fadeInOut, *_timer,
             {.covered = [this] { SetAll(_runersAndPoints); },
              .uncovered = [this] { Engine::Log::Info("OnHideFade", Path()); },
              .go =
                  [this] {
                      Engine::Log::Info("StartRide", Path());
                      // Readiness is announced before OnStart, so whatever OnStart triggers finds
                      // the ride already marked ready.
                      _rideReady.Invoke(true);
                      OnStart.Invoke();
                  }});
}

void WaypointStartTaskHelper::OnTaskComplete(ITask* task) {
    task->OnTaskStartedWiredAction().Remove(this, &WaypointStartTaskHelper::OnTaskStarted);
    task->OnTaskCompleteWiredAction().Remove(this, &WaypointStartTaskHelper::OnTaskComplete);
}

void FigthStartTaskHelper::Describe(Engine::Type<FigthStartTaskHelper>& type) {
    using Self = FigthStartTaskHelper;
    type.Field("_fadeInOut", &Self::_fadeInOut)
        .Field("_timer", &Self::_timer)
        .Field("_player", &Self::_player)
        .Field("_enemy", &Self::_enemy)
        .Field("_enemyStartPoint", &Self::_enemyStartPoint)
        .Field("_fighterAndPoints", &Self::_fighterAndPoints)
        .Field("_fightReady", &Self::_fightReady);
}

void FigthStartTaskHelper::Init(ITask* task) {
    _task = dynamic_cast<KillTask*>(task);
    if (!_task) return;
    // A kill task binds its helpers before it raises its started event, so a handler added here
    // still hears the start that is under way.
    task->OnTaskStartedWiredAction().Add(this, &FigthStartTaskHelper::OnTaskStarted);
    task->OnTaskCompleteWiredAction().Add(this, &FigthStartTaskHelper::OnTaskComplete);
}

void FigthStartTaskHelper::OnTaskStarted(ITask*) {
    // The enemy is switched off before the fade, not behind it, so it stays disabled through the
    // move and the countdown until the last step enables it.
    _enemy->SetEnabled(false);
    _fightReady.Invoke(false);
    RunStart(*this, *_fadeInOut, *_timer,
             {.covered =
                  [this] {
                      // The enemy is warped first and the setters run after it, so a setter that
                      // names the enemy's transform has the last word on its place.
                      _enemy->Warp(&*_enemyStartPoint);
                      SetAll(_fighterAndPoints);
                  },
              .uncovered = [] {},
              .go =
                  [this] {
                      _enemy->SetEnabled(true);
                      CreatureAI::CreatureAIEventsManager* events = _enemy->EventsManager();
                      // Without an events manager there is no way to hand over the target, so the
                      // start ends in an exception and _fightReady stays false.
                      if (!events)
                          throw std::runtime_error(_enemy->GetEntity().Path() + " has no events manager");
                      // The player variable is read now, after the countdown, so the target is the
                      // transform it holds at this moment and not the one from the task's start.
                      events->SetCombatTarget(&*_player->Value());
                      _fightReady.Invoke(true);
                  }});
}

void FigthStartTaskHelper::OnTaskComplete(ITask* task) {
    task->OnTaskStartedWiredAction().Remove(this, &FigthStartTaskHelper::OnTaskStarted);
    task->OnTaskCompleteWiredAction().Remove(this, &FigthStartTaskHelper::OnTaskComplete);
}

}  // namespace QuestEngine
