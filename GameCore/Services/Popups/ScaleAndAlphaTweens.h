#pragma once
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Flow/Ease.h"
#include "Engine/Flow/Tween.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore::Tweening {

/// Fades a graphic, or a canvas group in its stead, from one alpha to another; every play starts
/// from `_startAlpha`. Disabling ends a running fade at its end.
class ImageAlphaTween : public Engine::Component {
public:
    static void Describe(Engine::Type<ImageAlphaTween>& type);

    void Validated() override { FindGraphic(); }
    void Enabled() override;
    void Disabled() override { tween.Kill(true); }

    void RunTween();
    /// Starts nothing: calls `onComplete` at the next completion, once.
    void RunTween(std::function<void()> onComplete);
    /// Gives `made` this component's ease, completion and loops, and keeps it.
    void ConfigTween(Engine::TweenHandle made);
    /// Builds the fade to `_endAlpha` and keeps it.
    void ConfigTween();

private:
    void FindGraphic();

    Engine::Ref<Engine::Graphic> _graphics;
    bool _tweenOnEnable = false;
    float _startAlpha = 1;
    float _endAlpha = 0;
    float _duration = 0;
    Engine::Ease _ease = Engine::Ease::Linear;
    bool _setLoop = false;
    int _loopsCount = 0;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    Engine::Ref<Engine::CanvasGroup> _overrideCanvasGroup;
    WiredEvent _onComplete;
    Engine::TweenHandle tween;
};

/// Scales its own entity from `_startScale` to `_endScale`; every play starts from the start.
class ScaleTween : public Engine::Component {
public:
    static void Describe(Engine::Type<ScaleTween>& type);

    void Enabled() override;
    void Disabled() override { tween.Kill(true); }

    void RunTween();
    void ConfigTween(Engine::TweenHandle made);
    void ConfigTween();
    /// Back to the start scale.
    void Reset();
    /// Ends every tween of the own transform at its end, then goes back to the start scale.
    void Stop();
    void Pause() { tween.Pause(); }

private:
    bool _tweenOnEnable = false;
    Engine::Vector3 _startScale{0, 0, 0};
    Engine::Vector3 _endScale{1, 1, 1};
    float _duration = 1;
    Engine::Ease _ease = Engine::Ease::Linear;
    bool _setLoop = false;
    int _loopsCount = 0;
    Engine::LoopType _loopType = Engine::LoopType::Restart;
    WiredEvent _onComplete;
    Engine::TweenHandle tween;
};

/// Breathes: scales its own entity between `from` and `to` and back for ever, from its first enable.
/// Disabling leaves it running.
class LoopedScaleTween : public Engine::Component {
public:
    static void Describe(Engine::Type<LoopedScaleTween>& type);

    void Enabled() override;

private:
    Engine::Vector3 from{1, 1, 1};
    Engine::Vector3 to{1.2f, 1.2f, 1.2f};
    float _duration = 0.25f;
    Engine::Ease _ease = Engine::Ease::Linear;
    Engine::TweenHandle scaleTween;
};

}  // namespace GameCore::Tweening
