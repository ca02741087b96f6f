/*
 * Records where an entity has been as a list of timed points, and gives the width and colour along
 * the ribbon drawn through them. LateFrame drops expired points and lays new ones, after the
 * frame's EveryFrame hooks have had their chance to move the entity. The render list holds the
 * component only while it is enabled.
 */
#include "Engine/Render/TrailRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Transform.h"
#include "Engine/Render/Ramp.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Values/Math.h"

namespace Engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::_time)
        .Field("width", &TrailRenderer::_width)
        .Field("widthCurve", &TrailRenderer::_widthCurve)
        .Field("startColor", &TrailRenderer::_startColor)
        .Field("endColor", &TrailRenderer::_endColor)
        .Field("minVertexDistance", &TrailRenderer::_minVertexDistance)
        .Field("emitting", &TrailRenderer::_emitting)
        .Operation("Clear", &TrailRenderer::Clear)
        .Operation("SetEmitting", &TrailRenderer::SetEmitting)
        .Operation("SetTime", &TrailRenderer::SetTime);
}

void TrailRenderer::Enabled() {
    RenderList<TrailRenderer>::Add(this);
}

void TrailRenderer::Disabled() {
    RenderList<TrailRenderer>::Remove(this);
}

void TrailRenderer::LateFrame() {
    const double now = Engine::Time::Now();
    // Points are laid in time order, so the expired ones are a run at the front.
    const auto alive =
        std::find_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.time <= _time; });
    // When no point is young enough, alive is the end and the whole list goes. Trimming comes
    // before the emitting test, so a trail that has stopped emitting still fades out.
    _points.erase(_points.begin(), alive);
    if (!_emitting) return;
    const glm::vec3 here = GetTransform().Position();
    // Measured from the last point laid, even once it has expired, so a trail standing still fades out.
    if (!_laid || Distance(_lastLaid, here) >= _minVertexDistance) {
        // Movement adds up between points: at a minimum of 0.1, steps of 0.04 along a line lay a
        // point on the third, at 0.12.
        _points.push_back({here, now});
        _lastLaid = here;
        _laid = true;
    }
}

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount())
        throw std::out_of_range("no trail point " + std::to_string(index));
    return _points[static_cast<size_t>(index)].position;
}

int TrailRenderer::GetPositions(std::vector<glm::vec3>& into) const {
    into.clear();
    for (const Point& p : _points)
        into.push_back(p.position);
    return PositionCount();
}

std::vector<glm::vec3> TrailRenderer::GetPositions() const {
    std::vector<glm::vec3> positions;
    GetPositions(positions);
    return positions;
}

// Passes along to the curve as it is, whereas ColorAt clamps it, so 1.2 there gives endColor.
float TrailRenderer::WidthAt(float along) const {
    return _width * EvaluateRamp(_widthCurve, along);
}

Color TrailRenderer::ColorAt(float along) const {
    return Lerp(_startColor, _endColor, Clamp01(along));
}

}  // namespace Engine
