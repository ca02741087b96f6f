/*
 * Passes a component's requests on to its entity, to Lifecycle and to the schedulers of the
 * current Flow, keeping only flags, a routine count and a back pointer itself. Name, SetName and
 * Path work before the component is attached; GetTransform needs an entity.
 */
#include "Engine/Core/Component.h"

#include <stdexcept>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Scene.h"
#include "Engine/Flow/Flow.h"
#include "Engine/Log/Log.h"
#include "Engine/Types/TypeTable.h"

namespace Engine {

const std::string& Component::Name() const {
    // Gives the returned reference something lasting to point at when there is no entity.
    static const std::string none;
    return _entity ? _entity->Name() : none;
}

void Component::SetName(std::string name) {
    if (_entity) _entity->SetName(std::move(name));
}

Transform& Component::GetTransform() const {
    return _entity->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    // Stored before Lifecycle is called, so code run from there already reads the new value.
    _enabled = enabled;
    if (enabled) {
        Lifecycle::EnableComponent(*this);
    } else {
        Lifecycle::DisableComponent(*this);
    }
}

std::string Component::Path() const {
    const TypeInfo* type = GetType();
    return (_entity ? _entity->Path() : std::string("?")) + ":" + (type ? type->simpleName : "Component");
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The tests run from the entity outward, so each pointer is checked before it is used. Path
    // below copes with a missing entity.
    if (IsDestroyed() || !_entity || !_entity->ActiveInHierarchy() || !_entity->GetScene() ||
        !_entity->GetScene()->IsLive()) {
        Log::Error("cannot start a routine on inactive " + Path());
        return {};
    }
    return Flow::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    if (_routineCount > 0) Flow::Current().Routines().Stop(*this, routine);
}

void Component::StopAllRoutines() {
    if (_routineCount > 0) Flow::Current().Routines().StopAll(*this);
}

void Component::Invoke(std::string_view operation, float delaySeconds) {
    // A rate of 0 stands for a single call, which is why InvokeRepeating refuses it.
    Flow::Current().Calls().Schedule(*this, operation, delaySeconds, 0);
}

void Component::InvokeRepeating(std::string_view operation, float delaySeconds, float rateSeconds) {
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (!(rateSeconds > 0)) throw std::invalid_argument("a repeating call needs a positive rate");
    Flow::Current().Calls().Schedule(*this, operation, delaySeconds, rateSeconds);
}

void Component::CancelInvoke() {
    Flow::Current().Calls().Cancel(*this);
}

void Component::CancelInvoke(std::string_view operation) {
    Flow::Current().Calls().Cancel(*this, operation);
}

bool Component::IsInvoking(std::string_view operation) const {
    return Flow::Current().Calls().Pending(*this, operation);
}

}  // namespace Engine
