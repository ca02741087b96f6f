#include "GameCore/Services/Popups/RegisterPopupTypes.h"

#include "Engine/Data/Enums.h"
#include "Engine/Flow/Ease.h"
#include "Engine/Flow/TweenState.h"
#include "Engine/Types/Register.h"
#include "GameCore/Services/Popups/PopupAnimationTween.h"

namespace GameCore {
namespace {

void RegisterTweenEnums() {
    using Engine::Ease;
    Engine::Enums::Add<Ease>("Ease", {{"Linear", Ease::Linear},
                                      {"InSine", Ease::InSine},
                                      {"OutSine", Ease::OutSine},
                                      {"InOutSine", Ease::InOutSine},
                                      {"InQuad", Ease::InQuad},
                                      {"OutQuad", Ease::OutQuad},
                                      {"InOutQuad", Ease::InOutQuad},
                                      {"InCubic", Ease::InCubic},
                                      {"OutCubic", Ease::OutCubic},
                                      {"InOutCubic", Ease::InOutCubic},
                                      {"InBack", Ease::InBack},
                                      {"OutBack", Ease::OutBack},
                                      {"InOutBack", Ease::InOutBack},
                                      {"OutBounce", Ease::OutBounce}});
    using Engine::LoopType;
    Engine::Enums::Add<LoopType>(
        "LoopType",
        {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
}

}  // namespace

void RegisterPopupTypes() {
    using Engine::Register;
    RegisterTweenEnums();
    Register<PopupAnimationTween>("GameCore.PopupAnimationTween");
}

}  // namespace GameCore
