#include "GameCore/Services/Actions/TriggerActions.h"

#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "Engine/Values/Format.h"

namespace GameCore {
namespace {

template <class Entries, class Argument>
void raiseTagged(const Entries& entries, const Engine::Entity& entity, Argument argument) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entity.Tag() == entries[i].Tag.Value()) entries[i].action.Invoke(argument);
    }
}

}  // namespace

void LayersAction::Describe(Engine::Type<LayersAction>& type) {
    type.Field("layermask", &LayersAction::layermask)
        .Field("debug", &LayersAction::debug)
        .Field("action", &LayersAction::action);
}

void LayersAction::Invoke(Engine::Entity* entity, const Engine::Object& sender) const {
    const int layer = entity->Layer();
    const uint32_t shiftLayer = layer >= 0 && layer < 32 ? 1u << layer : 0u;
    const uint32_t maskAndShift = layermask & shiftLayer;
    if (debug) {
        const std::string context = sender.Name();
        Engine::Log::Info(Engine::Format("shiftLayer = {0}", shiftLayer), context);
        Engine::Log::Info(Engine::Format("MaskAndShift = {0}", maskAndShift), context);
        Engine::Log::Info(Engine::Format("layersIsEquals = {0}", maskAndShift != 0), context);
    }
    if (maskAndShift != 0) action.Invoke(entity);
}

void TriggerLayersActions::Describe(Engine::Type<TriggerLayersActions>& type) {
    type.Field("_collider", &TriggerLayersActions::_collider)
        .Field("OnEnterTrigger", &TriggerLayersActions::OnEnterTrigger)
        .Field("OnExitTrigger", &TriggerLayersActions::OnExitTrigger);
}

Engine::Collider& TriggerLayersActions::Collider() {
    if (!_collider) _collider = GetEntity().GetComponent<Engine::Collider>();
    return *_collider;
}

void TriggerLayersActions::TriggerEnter(Engine::Collider& other) {
    for (size_t i = 0; i < OnEnterTrigger.size(); ++i)
        OnEnterTrigger[i].Invoke(&other.GetEntity(), *this);
}

void TriggerLayersActions::TriggerExit(Engine::Collider& other) {
    for (size_t i = 0; i < OnExitTrigger.size(); ++i)
        OnExitTrigger[i].Invoke(&other.GetEntity(), *this);
}

void TriggerLayersActions::AddOnEnterAction(uint32_t layermask, std::function<void(Engine::Entity*)> action) {
    LayersAction& added = OnEnterTrigger.emplace_back();
    added.layermask = layermask;
    added.action.AddListener(this, std::move(action));
}

void TriggerLayersActions::AddOnExitAction(uint32_t layermask, std::function<void(Engine::Entity*)> action) {
    for (LayersAction& entry : OnExitTrigger) {
        if (entry.layermask == layermask) {
            entry.action.AddListener(this, std::move(action));
            return;
        }
    }
}

void TagAction::Describe(Engine::Type<TagAction>& type) {
    type.Field("Tag", &TagAction::Tag).Field("action", &TagAction::action);
}

void TagActionInside::Describe(Engine::Type<TagActionInside>& type) {
    type.Field("Tag", &TagActionInside::Tag).Field("action", &TagActionInside::action);
}

void TriggerTagActions::Describe(Engine::Type<TriggerTagActions>& type) {
    type.Field("OnEnterTrigger", &TriggerTagActions::OnEnterTrigger)
        .Field("OnExitTrigger", &TriggerTagActions::OnExitTrigger)
        .Field("OnInsideTrigger", &TriggerTagActions::OnInsideTrigger);
}

void TriggerTagActions::TriggerEnter(Engine::Collider& other) {
    Engine::Entity& entity = other.GetEntity();
    raiseTagged(OnEnterTrigger, entity, &entity);
    raiseTagged(OnInsideTrigger, entity, true);
}

void TriggerTagActions::TriggerExit(Engine::Collider& other) {
    Engine::Entity& entity = other.GetEntity();
    raiseTagged(OnExitTrigger, entity, &entity);
    raiseTagged(OnInsideTrigger, entity, false);
}

void TypeAction::Describe(Engine::Type<TypeAction>& type) {
    type.Field("type", &TypeAction::type).Field("action", &TypeAction::action);
}

}  // namespace GameCore
