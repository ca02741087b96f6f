/*
 * Makes the popup and tween components known to the type registry, together with the text names of
 * the enums their settings use. RegisterPopupTypes is the entry point; it adds the enums through
 * RegisterTweenEnums and then registers the components one by one.
 */
#include "GameCore/Services/Popups/RegisterPopupTypes.h"

#include "Engine/Data/Enums.h"
#include "Engine/Flow/Ease.h"
#include "Engine/Flow/TweenState.h"
#include "Engine/Types/Register.h"
#include "GameCore/Services/Popups/CD_Button.h"
#include "GameCore/Services/Popups/FadeInOut.h"
#include "GameCore/Services/Popups/MoveTweens.h"
#include "GameCore/Services/Popups/PopupAnimationTween.h"
#include "GameCore/Services/Popups/PopupMessage.h"
#include "GameCore/Services/Popups/ScaleAndAlphaTweens.h"

namespace GameCore {
namespace {

void RegisterTweenEnums() {
    using Engine::Ease;
    // Pairs each text with the enumerator of the same name. An ease left out of this list has no
    // name here for settings to use, so a new one needs its own entry. The defaults of the popup
    // components, Linear, OutBack and InBack, are all present.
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
                                      {"OutBounce", Ease::OutBounce},
                                      {"InExpo", Ease::InExpo},
                                      {"OutElastic", Ease::OutElastic}});
    using Engine::LoopType;
    // These are the kinds that ImageAlphaTween and ScaleTween pass to SetLoops from their
    // `_loopType`; LoopedScaleTween sets Yoyo in code instead.
    Engine::Enums::Add<LoopType>(
        "LoopType",
        {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
}

}  // namespace

void RegisterPopupTypes() {
    using Engine::Register;
    // Comes first, so both enums are in place by the time a component with an ease or loop field
    // is registered.
    RegisterTweenEnums();
    Register<PopupAnimationTween>("GameCore.PopupAnimationTween");
    Register<FadeInOut>("GameCore.FadeInOut");
    Register<PopupMessage>("GameCore.PopupMessage");
    // Lives in the QuestEngine namespace and has that prefix in its registered name too.
    Register<QuestEngine::CD_Button>("QuestEngine.CD_Button");

    // The one-tween components carry the Tweening part of their namespace. The text is separate
    // from the C++ name: renaming a class leaves it as it was, while editing the text changes the
    // name the type is registered under.
    Register<Tweening::ImageAlphaTween>("GameCore.Tweening.ImageAlphaTween");
    Register<Tweening::LoopedScaleTween>("GameCore.Tweening.LoopedScaleTween");
    Register<Tweening::ScaleTween>("GameCore.Tweening.ScaleTween");
    Register<Tweening::MoveAnchoredPositionTween>("GameCore.Tweening.MoveAnchoredPositionTween");
    Register<Tweening::MoveAnchoredPositionToTargetTween>(
        "GameCore.Tweening.MoveAnchoredPositionToTargetTween");
    Register<Tweening::MoveToTargetTween>("GameCore.Tweening.MoveToTargetTween");
}

}  // namespace GameCore
