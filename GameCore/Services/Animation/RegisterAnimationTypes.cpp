#include "GameCore/Services/Animation/RegisterAnimationTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Animation/AnimatorHashPlayer.h"
#include "GameCore/Services/Animation/AnimatorParameterSetter.h"
#include "GameCore/Services/Animation/IntParameterBehaviours.h"

namespace GameCore {

void RegisterAnimationTypes() {
    using Engine::Register;
    Register<AnimatorParameterSetter<>>("GameCore.AnimatorParameterSetter");
    Register<AnimatorParameterSetter<bool>>("GameCore.AnimatorParameterSetter<Bool>");
    Register<AnimatorParameterSetter<float>>("GameCore.AnimatorParameterSetter<Float>");
    Register<AnimatorParameterSetter<int>>("GameCore.AnimatorParameterSetter<Int>");
    Register<AnimatorBooleanParameterSetter>("GameCore.AnimatorBooleanParameterSetter");
    Register<AnimatorFloatParameterSetter>("GameCore.AnimatorFloatParameterSetter");
    Register<AnimatorIntParameterSetter>("GameCore.AnimatorIntParameterSetter");
    Register<AnimatorTriggerSetter>("GameCore.AnimatorTriggerSetter");

    Register<AnimatorHashPlayer::HashName>("GameCore.AnimatorHashPlayer.HashName");
    Register<AnimatorHashPlayer>("GameCore.AnimatorHashPlayer");

    Register<ParemeterIntSetter>("ParemeterIntSetter");
    Register<SetIntRandomParameter>("SetIntRandomParameter");
    Register<SetIntParameter>("SetIntParameter");
    Register<SelectRandomIntParameter>("SelectRandomIntParameter");
}

}  // namespace GameCore
