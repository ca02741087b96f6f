#include "GameCore/Services/Animation/IntParameterBehaviours.h"

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Format.h"

void ParemeterIntSetter::Describe(Engine::Type<ParemeterIntSetter>& type) {
    type.Field("name", &ParemeterIntSetter::name).Field("value", &ParemeterIntSetter::value);
}

void ParemeterIntSetter::Set(Engine::Animator& animator) const {
    animator.SetInteger(name, value);
}

void SetIntRandomParameter::Describe(Engine::Type<SetIntRandomParameter>& type) {
    type.Field("name", &SetIntRandomParameter::name)
        .Field("min", &SetIntRandomParameter::min)
        .Field("max", &SetIntRandomParameter::max)
        .Field("_excludeCurrent", &SetIntRandomParameter::_excludeCurrent);
}

void SetIntRandomParameter::Set(Engine::Animator& animator) const {
    int value = Engine::Runtime::Current().GetRandom().Range(min, max);
    if (_excludeCurrent && value == animator.GetInteger(name)) {
        Engine::Log::Info(Engine::Format("value : {0}", value));
        // The next value, wrapping to the bottom of the range rather than to zero.
        value = value + 1 >= max ? min : value + 1;
        Engine::Log::Info(Engine::Format("value : {0}", value));
    }
    animator.SetInteger(name, value);
}
