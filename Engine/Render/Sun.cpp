/*
 * Holds the light settings of the sun and the sky and blends their night colours into their day
 * colours. Both are in their RenderList only between Enabled and Disabled, so the two calls must
 * stay paired. The sun derives its blend from its own intensity, while the sky knows no sun and
 * takes the daylight from its caller.
 */
#include "Engine/Render/Sun.h"

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderList.h"

namespace Engine {

void Sun::Describe(Type<Sun>& type) {
    type.Field("color", &Sun::_color)
        .Field("intensity", &Sun::_intensity)
        .Field("dayIntensity", &Sun::_dayIntensity)
        .Field("skyAmbient", &Sun::_skyAmbient)
        .Field("groundAmbient", &Sun::_groundAmbient)
        .Field("nightSkyAmbient", &Sun::_nightSkyAmbient)
        .Field("nightGroundAmbient", &Sun::_nightGroundAmbient)
        .Field("shadowDistance", &Sun::_shadowDistance)
        .Field("shadowStrength", &Sun::_shadowStrength)
        .Operation("SetIntensity", &Sun::SetIntensity);
}

void Sun::Enabled() {
    RenderList<Sun>::Add(this);
}

void Sun::Disabled() {
    RenderList<Sun>::Remove(this);
}

glm::vec3 Sun::Direction() const {
    return GetTransform().Forward();
}

float Sun::Daylight() const {
    // An intensity of 0.3 against a full day's 1.2 gives 0.25. A day intensity of zero or less
    // counts as full day, which also avoids dividing by zero.
    return _dayIntensity > 0 ? std::clamp(_intensity / _dayIntensity, 0.0f, 1.0f) : 1.0f;
}

Color Sun::SkyAmbient() const {
    return Lerp(_nightSkyAmbient, _skyAmbient, Daylight());
}

Color Sun::GroundAmbient() const {
    return Lerp(_nightGroundAmbient, _groundAmbient, Daylight());
}

void Sky::Describe(Type<Sky>& type) {
    type.Field("horizon", &Sky::_horizon)
        .Field("zenith", &Sky::_zenith)
        .Field("nightHorizon", &Sky::_nightHorizon)
        .Field("nightZenith", &Sky::_nightZenith)
        .Field("hazeStart", &Sky::_hazeStart)
        .Field("hazeEnd", &Sky::_hazeEnd);
}

Color Sky::Horizon(float daylight) const {
    return Lerp(_nightHorizon, _horizon, daylight);
}

Color Sky::Zenith(float daylight) const {
    return Lerp(_nightZenith, _zenith, daylight);
}

void Sky::Enabled() {
    RenderList<Sky>::Add(this);
}

void Sky::Disabled() {
    RenderList<Sky>::Remove(this);
}

}  // namespace Engine
