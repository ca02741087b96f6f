#pragma once
#include "Engine/Flow/Tween.h"
#include "Engine/Values/Color.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;

namespace Tweens {

/// The anchored position; with `snapping`, each step lands on whole canvas units.
TweenHandle MoveAnchored(RectTransform& rect, Vector2 to, float duration, bool snapping = false);
/// The colour's alpha, its other channels kept.
TweenHandle Fade(Graphic& graphic, float to, float duration);
/// The whole colour.
TweenHandle FadeColor(Graphic& graphic, Color to, float duration);
TweenHandle Fade(CanvasGroup& group, float to, float duration);

}  // namespace Tweens
}  // namespace Engine
