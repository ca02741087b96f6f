#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"
#include "Engine/Values/Random.h"

namespace Engine {

/// A number of particles let out at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;

    static void Describe(Type<ParticleBurst>& type);
};

/// Lets out small camera-facing pictures with alpha (hearts, dust, splashes, wind) from a cone or a
/// sphere around its entity, moves them under gravity and fades them over their lives.
///
/// While playing it emits `emissionRate` a second and its bursts, for `duration` seconds a cycle,
/// cycle after cycle when looping. Each particle draws its life, speed, size and colour from the
/// ranges given (x to y; a colour between startColor and startColorMax); over its life its size is
/// scaled by sizeOverLifetime (keys of life 0..1, factor) and its colour by a blend from white to
/// endColor. At most maxParticles live at once; emissions beyond that are dropped. The particles
/// live in storage sized when it is enabled, so a frame allocates nothing.
class ParticleSystem : public Component {
public:
    enum class Shape { Cone, Sphere };
    enum class Space { Local, World };
    enum class Sprite { Soft, Heart };

    struct Particle {
        glm::vec3 position;  // in the entity's space when simulating locally, else the world's
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };

    static void Describe(Type<ParticleSystem>& type);
    static void RegisterEnums();

    void Woken() override;
    void Enabled() override;
    void Disabled() override;
    void EveryFrame() override;

    /// Starts a cycle from its beginning unless already playing.
    void Play();
    /// Stops emitting; the particles in flight live out their lives.
    void Stop();
    /// Removes every particle at once.
    void Clear() { _particles.clear(); }
    /// Lets out `count` particles now, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    int MaxParticles() const { return _maxParticles; }
    /// Seconds into the current cycle.
    float Playtime() const { return _playtime; }
    /// The emission shape's radius in metres (the cone's base, the sphere).
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    void SetEmissionRate(float perSecond) { _emissionRate = perSecond; }

    /// Advances by `seconds`: ages and moves the particles, then emits. EveryFrame calls it with the
    /// frame's game time.
    void Simulate(float seconds);

    const std::vector<Particle>& Particles() const { return _particles; }
    Space SimulationSpace() const { return _space; }
    Sprite GetSprite() const { return _sprite; }
    /// A particle's size and colour at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

private:
    void EmitOne();

    bool _playOnAwake = true;
    bool _looping = true;
    float _duration = 5;
    float _emissionRate = 10;
    std::vector<ParticleBurst> _bursts;
    glm::vec2 _startLifetime{5, 5};
    glm::vec2 _startSpeed{5, 5};
    glm::vec2 _startSize{1, 1};
    Color _startColor = Color::White;
    Color _startColorMax = Color::White;
    /// Times the earth's pull; 0 floats, 1 falls as a stone would.
    float _gravity = 0;
    std::vector<glm::vec2> _sizeOverLifetime;
    Color _endColor = Color::White;
    Shape _shape = Shape::Cone;
    /// The cone opens this many degrees either side of the entity's up.
    float _angle = 25;
    float _radius = 1;
    Space _space = Space::Local;
    int _maxParticles = 1000;
    Sprite _sprite = Sprite::Soft;
    /// Zero takes a seed from the engine's random numbers when it wakes.
    uint32_t _seed = 0;

    std::vector<Particle> _particles;
    Random _random{1};
    bool _playing = false;
    float _playtime = 0;
    float _pending = 0;  // emissions owed by the rate, below one
};

}  // namespace Engine
