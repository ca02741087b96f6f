/*
 * Registers the animation enums and types under the full names that identify them, going from the
 * controller's parts to the components.
 */
#include "Engine/Animation/RegisterAnimationTypes.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Types/Register.h"

namespace Engine {

void RegisterAnimationTypes() {
    // AnimatorParameter and AnimatorCondition have fields of these enums, so the enums are
    // registered first.
    AnimatorController::RegisterEnums();
    Register<AnimationEvent>("Engine.AnimationEvent");
    Register<AnimatorParameter>("Engine.AnimatorParameter");
    Register<AnimatorCondition>("Engine.AnimatorCondition");
    Register<AnimatorState>("Engine.AnimatorState");
    Register<AnimatorTransition>("Engine.AnimatorTransition");
    Register<AnimatorController>("Engine.AnimatorController");
    Register<Animator>("Engine.Animator");
    Register<StateBehaviour>("Engine.StateBehaviour");
}

}  // namespace Engine
