/*
 * Gives the variable types their registered names in one pass, in dependency order. The common
 * root comes first, then one generic base per value type, then the concrete variables that name
 * those bases in their descriptions. References, setters and steppers follow, since they hold or
 * act on the variables. A new value type needs its generic base added ahead of its variable.
 */
#include "GameCore/Foundation/Variables/RegisterVariableTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Variables/DateTimeVariable.h"
#include "GameCore/Foundation/Variables/RectTransformVariable.h"
#include "GameCore/Foundation/Variables/References.h"
#include "GameCore/Foundation/Variables/RigidbodyVariable.h"
#include "GameCore/Foundation/Variables/TimeSpanVariable.h"
#include "GameCore/Foundation/Variables/TransformVariableSetter.h"
#include "GameCore/Foundation/Variables/VariableValueChangerInIntervalTime.h"

namespace GameCore {

void RegisterVariableTypes() {
    using Engine::Register;
    Register<ASavableVariable>("GameCore.ASavableVariable");
    // The generic bases are not written in data; they are named after their value type.
    Register<SavableVariable<bool>>("GameCore.SavableVariable<Bool>");
    Register<SavableVariable<int>>("GameCore.SavableVariable<Int>");
    Register<SavableVariable<float>>("GameCore.SavableVariable<Float>");
    Register<SavableVariable<std::string>>("GameCore.SavableVariable<String>");
    Register<SavableVariable<Engine::DateTime>>("GameCore.SavableVariable<DateTime>");
    Register<SavableVariable<Engine::TimeSpan>>("GameCore.SavableVariable<TimeSpan>");
    Register<SavableVariable<Engine::Color>>("GameCore.SavableVariable<Color>");
    Register<SavableVariable<Engine::Vector3>>("GameCore.SavableVariable<Vector3>");
    // The three engine object types are held through `Ref`, yet their names leave it out and use
    // the component's name alone.
    Register<SavableVariable<Engine::Ref<Engine::Transform>>>("GameCore.SavableVariable<Transform>");
    Register<SavableVariable<Engine::Ref<Engine::Rigidbody>>>("GameCore.SavableVariable<Rigidbody>");
    Register<SavableVariable<Engine::Ref<Engine::RectTransform>>>("GameCore.SavableVariable<RectTransform>");

    // The editable mirrors come before the variables, as TimeSpanVariable describes two fields of
    // type CustomTimeSpan.
    Register<CustomDateTime>("GameCore.CustomDateTime");
    Register<CustomTimeSpan>("GameCore.CustomTimeSpan");
    Register<BoolVariable>("GameCore.BoolVariable");
    Register<IntVariable>("GameCore.IntVariable");
    Register<FloatVariable>("GameCore.FloatVariable");
    Register<StringVariable>("GameCore.StringVariable");
    Register<DateTimeVariable>("GameCore.DateTimeVariable");
    Register<TimeSpanVariable>("GameCore.TimeSpanVariable");
    Register<ColorVariable>("GameCore.ColorVariable");
    Register<Vector3Variable>("GameCore.Vector3Variable");
    Register<TransformVariable>("GameCore.TransformVariable");
    Register<RigidbodyVariable>("GameCore.RigidbodyVariable");
    // This is an alias of a ComponentVariable instance, as RigidbodyVariable is, so the string
    // given here is what carries the short name.
    Register<RectTransformVariable>("GameCore.RectTransformVariable");

    // ReferenceCodec finds a reference's description by its typeid when it reads or writes the map
    // form, so each concrete reference is registered itself and not just the variable it links to.
    Register<BoolReference>("GameCore.BoolReference");
    Register<IntReference>("GameCore.IntReference");
    Register<FloatReference>("GameCore.FloatReference");
    Register<StringReference>("GameCore.StringReference");
    Register<ColorReference>("GameCore.ColorReference");
    Register<Vector3Reference>("GameCore.Vector3Reference");
    Register<TransformReference>("GameCore.TransformReference");
    Register<RectTransformReference>("GameCore.RectTransformReference");

    Register<TransformVariableSetter>("GameCore.TransformVariableSetter");
    Register<RigidbodyVariableSetter>("GameCore.RigidbodyVariableSetter");
    // Unlike the rigid body setter, which is a plain alias, this is a class of its own because it
    // adds the CreateVariableInstance operation.
    Register<RectTransformVariableSetter>("GameCore.RectTransformVariableSetter");
    // The steppers register through their own static RegisterAs instead of the Register template
    // used above.
    FloatVariableValueChangerInIntervalTime::RegisterAs("GameCore.FloatVariableValueChangerInIntervalTime");
    IntVariableValueChangerInIntervalTime::RegisterAs("GameCore.IntVariableValueChangerInIntervalTime");
}

}  // namespace GameCore
