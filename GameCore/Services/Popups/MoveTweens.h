#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Flow/Ease.h"
#include "Engine/Flow/Tween.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/RectTransformVariable.h"
#include "GameCore/Foundation/Variables/References.h"

namespace GameCore::Tweening {

/// Slides an interface element from `_start` to `_end`, starting over on every play.
class MoveAnchoredPositionTween : public Engine::Component {
public:
    static void Describe(Engine::Type<MoveAnchoredPositionTween>& type);

    void Enabled() override;
    void Disabled() override { _tween.Kill(true); }
    void RunTween();

private:
    Engine::Ref<Engine::RectTransform> _rectTransformTarget;
    bool _tweenOnEnable = false;
    Engine::Vector2 _start{0, 0};
    Engine::Vector2 _end{1, 1};
    float _duration = 0;
    bool _useSnapping = false;
    Engine::Ease _ease = Engine::Ease::Linear;
    WiredEvent _onComplete;
    Engine::TweenHandle _tween;
};

/// Slides its own interface element to where another one is anchored.
class MoveAnchoredPositionToTargetTween : public Engine::Component {
public:
    static void Describe(Engine::Type<MoveAnchoredPositionToTargetTween>& type);

    void Woken() override;
    void Enabled() override;
    void Disabled() override { _doAnchorePositionTween.Kill(true); }
    void RunTween();
    void RunTween(Engine::Vector2 anchoredPosition);

private:
    bool _tweenOnEnable = false;
    RectTransformReference _target;
    float _duration = 1;
    Engine::Ease _ease = Engine::Ease::Linear;
    WiredEvent _onComplete;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::TweenHandle _doAnchorePositionTween;
};

/// Moves its own entity to where a target stands in the world; the move runs on when disabled.
class MoveToTargetTween : public Engine::Component {
public:
    static void Describe(Engine::Type<MoveToTargetTween>& type);

    void Enabled() override;
    void RunTween();
    void RunTween(Engine::Vector3 position);

private:
    bool _tweenOnEnable = false;
    TransformReference _target;
    float _duration = 1;
    Engine::Ease _ease = Engine::Ease::Linear;
    WiredEvent _onComplete;
};

}  // namespace GameCore::Tweening
