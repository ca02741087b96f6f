#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Render/Palette.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// The one directional light: it shines along its entity's forward, casts the shadows and lights
/// what faces away from it with a sky-to-ground ambient. Only the first enabled sun is used.
class Sun : public Component {
public:
    static void Describe(Type<Sun>& type);

    void Enabled() override;
    void Disabled() override;

    /// The way the light travels.
    glm::vec3 Direction() const;
    Color LightColor() const { return _color; }
    void SetLightColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// How much of the day's light there is: the intensity against that of full day, 0 to 1.
    float Daylight() const;
    /// The ambient light from above and below, between the night's and the day's by the daylight.
    Color SkyAmbient() const;
    Color GroundAmbient() const;
    /// The shadows cover this many metres of the view in front of the camera.
    float ShadowDistance() const { return _shadowDistance; }
    /// 0: no shadows, 1: shadows get the ambient light only.
    float ShadowStrength() const { return _shadowStrength; }

private:
    Color _color = Palette::Sunlight;
    float _intensity = 1.0f;
    float _dayIntensity = 1.0f;
    Color _skyAmbient = Palette::AmbientSky;
    Color _groundAmbient = Palette::AmbientGround;
    Color _nightSkyAmbient = Palette::NightAmbientSky;
    Color _nightGroundAmbient = Palette::NightAmbientGround;
    float _shadowDistance = 260;
    float _shadowStrength = 0.75f;
};

/// The sky behind everything, a gradient from the horizon up to the zenith, and the haze that
/// fades distant things into the horizon colour. Only the first enabled sky is used.
class Sky : public Component {
public:
    static void Describe(Type<Sky>& type);

    void Enabled() override;
    void Disabled() override;

    /// The colours of the sky (and of the haze, the horizon's) for so much daylight, 0 to 1.
    Color Horizon(float daylight = 1) const;
    Color Zenith(float daylight = 1) const;
    /// Haze begins at this distance in metres and is full at hazeEnd.
    float HazeStart() const { return _hazeStart; }
    float HazeEnd() const { return _hazeEnd; }

private:
    Color _horizon = Palette::SkyHorizon;
    Color _zenith = Palette::SkyZenith;
    Color _nightHorizon = Palette::NightHorizon;
    Color _nightZenith = Palette::NightZenith;
    float _hazeStart = 150;
    float _hazeEnd = 1100;
};

}  // namespace Engine
