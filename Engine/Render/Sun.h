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
    Color SkyAmbient() const { return _skyAmbient; }
    Color GroundAmbient() const { return _groundAmbient; }
    /// The shadows cover this many metres of the view in front of the camera.
    float ShadowDistance() const { return _shadowDistance; }
    /// 0: no shadows, 1: shadows get the ambient light only.
    float ShadowStrength() const { return _shadowStrength; }

private:
    Color _color = Palette::Sunlight;
    float _intensity = 1.0f;
    Color _skyAmbient = Palette::AmbientSky;
    Color _groundAmbient = Palette::AmbientGround;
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

    Color Horizon() const { return _horizon; }
    Color Zenith() const { return _zenith; }
    /// Haze begins at this distance in metres and is full at hazeEnd.
    float HazeStart() const { return _hazeStart; }
    float HazeEnd() const { return _hazeEnd; }

private:
    Color _horizon = Palette::SkyHorizon;
    Color _zenith = Palette::SkyZenith;
    float _hazeStart = 150;
    float _hazeEnd = 1100;
};

}  // namespace Engine
