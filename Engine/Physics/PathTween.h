#pragma once
#include <vector>

#include "Engine/Flow/Tween.h"

namespace Engine {

class Rigidbody;

/// How a path runs between its points: straight, or on a smooth curve through each of them.
enum class PathType { Linear, CatmullRom };
/// Which way a body that looks along its path may turn: freely, only about y, or only about z.
enum class PathMode { Full3D, TopDown, Sidescroller };

struct PathOptions {
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    /// Straight pieces per stretch of a curved path.
    int resolution = 10;
    /// With a value of 0 or more the body turns towards the point that much further along the path
    /// (as a fraction of the whole); below 0 it keeps its rotation.
    float lookAhead = -1;
};

namespace Tweens {

/// Moves the body, by kinematic moves, from where it stands when the tween is made through each
/// point in turn at an even speed along the path, the ease applied to the distance travelled.
TweenHandle MovePath(Rigidbody& body, std::vector<Vector3> points, float duration,
                     const PathOptions& options = {});

}  // namespace Tweens
}  // namespace Engine
