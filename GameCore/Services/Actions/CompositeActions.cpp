/*
 * Runs other actions in list order, a set number of times or while a condition holds, and switches
 * entities on and off. The composites pass a call on through the entry point it came in by, with
 * or without an entity. Children run directly inside the call, so an exception from one ends the
 * whole run.
 */
#include "GameCore/Services/Actions/CompositeActions.h"

#include <stdexcept>

#include "Engine/Log/Log.h"

namespace GameCore {

void EntityActivator::Describe(Engine::Type<EntityActivator>& type) {
    type.Base<GameAction>()
        .Operation("Activate", &EntityActivator::Activate)
        .Operation("Deactivate", &EntityActivator::Deactivate);
}

// GameAction declares this pure virtual, so it has to be defined; an EntityActivator placed in a
// ListAction stops that list at its position.
void EntityActivator::InvokeWithEntity(Engine::Entity*) {
    throw std::logic_error("EntityActivator.InvokeWithEntity is not implemented: use Activate or Deactivate");
}

void EntityActivator::Invoke() {
    throw std::logic_error("EntityActivator.Invoke is not implemented: use Activate or Deactivate");
}

void EntityActivator::Activate(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity>(entity)->SetActive(true);
}

void EntityActivator::Deactivate(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity>(entity)->SetActive(false);
}

void ListAction::Describe(Engine::Type<ListAction>& type) {
    type.Base<GameAction>().Field("actions", &ListAction::actions);
}

void ListAction::InvokeWithEntity(Engine::Entity* entity) {
    // The size is read again on each pass, so an action appended during the run is also run.
    for (size_t i = 0; i < actions.size(); ++i)
        actions[i]->InvokeWithEntity(entity);
}

void ListAction::Invoke() {
    for (size_t i = 0; i < actions.size(); ++i)
        actions[i]->Invoke();
}

void RepaeatAction::Describe(Engine::Type<RepaeatAction>& type) {
    type.Base<GameAction>().Field("count", &RepaeatAction::count).Field("action", &RepaeatAction::action);
}

void RepaeatAction::InvokeWithEntity(Engine::Entity* entity) {
    // A count of zero or less runs nothing.
    for (int i = 0; i < count; ++i)
        action->InvokeWithEntity(entity);
}

void RepaeatAction::Invoke() {
    for (int i = 0; i < count; ++i)
        action->Invoke();
}

void RepeatWhileAction::Describe(Engine::Type<RepeatWhileAction>& type) {
    type.Base<GameAction>()
        .Field("whileCondtion", &RepeatWhileAction::whileCondtion)
        .Field("action", &RepeatWhileAction::action)
        .Field("MaxOperations", &RepeatWhileAction::MaxOperations);
}

template <class Step>
void RepeatWhileAction::Repeat(Step step) {
    int i = 0;
    // The condition is asked before the limit, so a last question is asked at the limit.
    while (whileCondtion->Value() && i < MaxOperations) {
        step();
        ++i;
    }
    // Only the counter is tested: with MaxOperations 3, a condition that turns false right after
    // the third step is logged just like one that still holds.
    if (i >= MaxOperations) Engine::Log::Error("Reached Limit of Max Operation", Path());
}

void RepeatWhileAction::InvokeWithEntity(Engine::Entity* entity) {
    Repeat([&] { action->InvokeWithEntity(entity); });
}

void RepeatWhileAction::Invoke() {
    Repeat([&] { action->Invoke(); });
}

}  // namespace GameCore
