#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Flow/Ease.h"
#include "Engine/Flow/Tween.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore {

/// Opens a popup with a scale pop over a fading backdrop, and closes it the other way. It leaves the
/// popup's own entity active or not as it was: the scene's wiring switches that, usually from
/// `_onCloseComplete`. The animations run in game time, so a stopped clock holds them.
class PopupAnimationTween : public Engine::Component {
public:
    static void Describe(Engine::Type<PopupAnimationTween>& type);

    void Open();
    /// Opens after `delay` real seconds, whatever the time scale.
    void Open(float delay);
    void Close();

    void Destroyed() override;

private:
    /// Scale and backdrop fade together, kept as the last animation.
    Engine::Sequence Animate(Engine::Vector3 scale, float alpha, Engine::Ease ease);
    void KillKept(bool complete);

    Engine::Ref<Engine::UIImage> _back;
    float _maxFadeAlphaValue = 0.5f;
    float _duration = 0.4f;
    Engine::Ease _easeOpen = Engine::Ease::OutBack;
    Engine::Ease _easeClose = Engine::Ease::InBack;
    WiredEvent _onOpenStart;
    WiredEvent _onOpenComplete;
    WiredEvent _onCloseStart;
    WiredEvent _onCloseComplete;
    bool _desableOnOpenInEditorMode = false;  // read by authoring tools only

    Engine::TweenHandle _scaleTween;
    Engine::TweenHandle _fadeTween;
    Engine::Sequence _seq;
};

}  // namespace GameCore
