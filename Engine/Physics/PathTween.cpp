/*
 * Moves a body along a path at a speed that depends on distance, not on how the points are spaced.
 * Begin turns the control points into straight pieces and a running table of their lengths, for
 * lines and curves alike. Apply then looks up the place for the tween's position in that table and
 * moves, and if asked turns, the body.
 */
#include "Engine/Physics/PathTween.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Physics/Rigidbody.h"

namespace Engine {
namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only bend the curve. On one axis, 0, 0, 10, 30
// at t = 0.5 gives 3.75.
Vector3 catmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

class PathBody : public Detail::TweenBody {
public:
    PathBody(Rigidbody& body, std::vector<Vector3> points, const PathOptions& options)
        : _body(&body), _controls(std::move(points)), _options(options) {}

    void Begin() override {
        // A copy, so the start point added below never ends up in the stored controls.
        std::vector<Vector3> controls = _controls;
        const Vector3 start = _body->Position();
        if (controls.empty() || Distance(controls.front(), start) > 1e-5f)
            controls.insert(controls.begin(), start);
        _points.clear();
        if (_options.type == PathType::Linear) {
            _points = controls;
        } else {
            // The ends are repeated so that the curve starts and stops at them.
            const size_t n = controls.size();
            _points.push_back(controls.front());
            // Each stretch adds its points after the first one: 3 controls at resolution 10 give 1
            // + 2 * 10 = 21 points.
            for (size_t i = 0; i + 1 < n; ++i) {
                const Vector3 p0 = controls[i == 0 ? 0 : i - 1], p3 = controls[std::min(i + 2, n - 1)];
                for (int k = 1; k <= _options.resolution; ++k)
                    _points.push_back(
                        catmullRom(p0, controls[i], controls[i + 1], p3,
                                   static_cast<float>(k) / static_cast<float>(_options.resolution)));
            }
        }
        // One entry per point, starting at 0: pieces of 3 and 4 give 0, 3, 7.
        _lengths.assign(1, 0.0f);
        for (size_t i = 1; i < _points.size(); ++i)
            _lengths.push_back(_lengths.back() + Distance(_points[i - 1], _points[i]));
    }

    void Apply(const Detail::TweenPoint& point) override {
        // An ease that overshoots is held at the ends of the path.
        const float fraction = std::clamp(point.position, 0.0f, 1.0f);
        const Vector3 here = At(fraction);
        _body->MovePosition(here);
        if (_options.lookAhead < 0) return;
        Vector3 direction = At(std::min(1.0f, fraction + _options.lookAhead)) - here;
        if (glm::length(direction) < 1e-5f && _points.size() > 1)
            direction = _points.back() - _points[_points.size() - 2];  // at the end: along the last piece
        if (_options.mode == PathMode::TopDown) direction.y = 0;
        if (_options.mode == PathMode::Sidescroller) direction.z = 0;
        // Flattening can leave nothing, as on a vertical piece in TopDown; the body then gets no
        // new rotation, since a zero vector has no direction.
        if (glm::length(direction) > 1e-5f) _body->MoveRotation(LookRotation(Normalize(direction)));
    }

private:
    /// The point so far along the path's length.
    Vector3 At(float fraction) const {
        const float distance = fraction * _lengths.back();
        // Finds the first entry beyond the distance, so the piece before it has a length above
        // zero and repeated points cause no division by zero. With lengths 0, 3, 7 and fraction
        // 0.5 the distance is 3.5, so i is 2 and the point lies 0.5 / 4 = 0.125 along the second
        // piece. At fraction 1 no entry is beyond it and the last point is returned.
        const auto upper = std::upper_bound(_lengths.begin(), _lengths.end(), distance);
        if (upper == _lengths.end()) return _points.back();
        const auto i = static_cast<size_t>(upper - _lengths.begin());
        const float piece = _lengths[i] - _lengths[i - 1];
        return Lerp(_points[i - 1], _points[i], (distance - _lengths[i - 1]) / piece);
    }

    Ref<Rigidbody> _body;
    std::vector<Vector3> _controls;
    PathOptions _options;
    std::vector<Vector3> _points;  // the path as straight pieces
    std::vector<float> _lengths;   // the distance along the path at each of them
};

}  // namespace

namespace Tweens {

TweenHandle MovePath(Rigidbody& body, std::vector<Vector3> points, float duration,
                     const PathOptions& options) {
    // At 0 a curve would shrink to its first point. Straight paths are checked too, though they do
    // not use the value.
    if (options.resolution < 1) throw std::invalid_argument("a path needs a resolution of 1 or more");
    return Start(std::make_unique<PathBody>(body, std::move(points), options), &body, duration);
}

}  // namespace Tweens
}  // namespace Engine
