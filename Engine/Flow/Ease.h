#pragma once

namespace Engine {

/// How a tween's progress is shaped. The In kinds start slowly, the Out kinds end slowly; Back
/// overshoots (below 0 at the start for In, above 1 at the end for Out).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    InExpo,
    OutElastic,
};

/// The eased value of `t` (0 to 1, clamped); exactly 0 at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace Engine
