#include "Engine/Render/Sun.h"

#include "Engine/Core/Transform.h"
#include "Engine/Render/RenderList.h"

namespace Engine {

void Sun::Describe(Type<Sun>& type) {
    type.Field("color", &Sun::_color)
        .Field("intensity", &Sun::_intensity)
        .Field("skyAmbient", &Sun::_skyAmbient)
        .Field("groundAmbient", &Sun::_groundAmbient)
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

void Sky::Describe(Type<Sky>& type) {
    type.Field("horizon", &Sky::_horizon)
        .Field("zenith", &Sky::_zenith)
        .Field("hazeStart", &Sky::_hazeStart)
        .Field("hazeEnd", &Sky::_hazeEnd);
}

void Sky::Enabled() {
    RenderList<Sky>::Add(this);
}

void Sky::Disabled() {
    RenderList<Sky>::Remove(this);
}

}  // namespace Engine
