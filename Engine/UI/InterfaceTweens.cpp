/*
 * Wraps interface properties as tweens: each function gives the tween its target and lambdas that
 * reach the element through a captured Ref, since they run after the call has returned.
 */
#include "Engine/UI/InterfaceTweens.h"

#include <cmath>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::Tweens {

TweenHandle MoveAnchored(RectTransform& rect, Vector2 to, float duration, bool snapping) {
    Ref<RectTransform> r(&rect);
    // With snapping, only the written value is rounded, so a step at 10.6 places the rectangle at
    // 11.
    return To<Vector2>(
        &rect, [r] { return r->AnchoredPosition(); },
        [r, snapping](Vector2 v) { r->SetAnchoredPosition(snapping ? glm::round(v) : v); }, to, duration);
}

TweenHandle Fade(Graphic& graphic, float to, float duration) {
    Ref<Graphic> g(&graphic);
    return To<float>(
        &graphic, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
}

TweenHandle FadeColor(Graphic& graphic, Color to, float duration) {
    Ref<Graphic> g(&graphic);
    // The start colour is read once, here, and each step is computed from it: red going from 1 to
    // 0 stands at 0.75 when t is 0.25.
    const Color from = graphic.GetColor();
    return Custom(&graphic, duration, [g, from, to](float t) {
        g->SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                     from.a + (to.a - from.a) * t});
    });
}

TweenHandle Fade(CanvasGroup& group, float to, float duration) {
    Ref<CanvasGroup> c(&group);
    return To<float>(
        &group, [c] { return c->Alpha(); }, [c](float a) { c->SetAlpha(a); }, to, duration);
}

}  // namespace Engine::Tweens
