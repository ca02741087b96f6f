/*
 * Runs particles on the CPU from birth to expiry. EveryFrame hands the frame's time to Simulate,
 * which moves and ages what is alive, drops what has expired and then works out how many the rate
 * and the bursts owe; Emit creates those through EmitOne, up to the limit. Play and Stop only
 * switch the emitting, so particles in flight keep moving either way. SizeOf and ColorOf work out
 * the look from a particle's age when asked and store nothing.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Data/Enums.h"
#include "Engine/Render/Ramp.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Math.h"

namespace Engine {
namespace {

constexpr float earthPull = 9.81f;
constexpr int mostParticles = 100000;  // a data file's count is clamped to this

}  // namespace

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleSystem::RegisterEnums() {
    Enums::Add<Shape>("Engine.ParticleSystem.Shape", {{"Cone", Shape::Cone}, {"Sphere", Shape::Sphere}});
    Enums::Add<Space>("Engine.ParticleSystem.Space", {{"Local", Space::Local}, {"World", Space::World}});
    Enums::Add<Sprite>("Engine.ParticleSystem.Sprite", {{"Soft", Sprite::Soft}, {"Heart", Sprite::Heart}});
}

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("looping", &ParticleSystem::_looping)
        .Field("duration", &ParticleSystem::_duration)
        .Field("emissionRate", &ParticleSystem::_emissionRate)
        .Field("bursts", &ParticleSystem::_bursts)
        .Field("startLifetime", &ParticleSystem::_startLifetime)
        .Field("startSpeed", &ParticleSystem::_startSpeed)
        .Field("startSize", &ParticleSystem::_startSize)
        .Field("startColor", &ParticleSystem::_startColor)
        .Field("startColorMax", &ParticleSystem::_startColorMax)
        .Field("gravity", &ParticleSystem::_gravity)
        .Field("sizeOverLifetime", &ParticleSystem::_sizeOverLifetime)
        .Field("endColor", &ParticleSystem::_endColor)
        .Field("shape", &ParticleSystem::_shape)
        .Field("angle", &ParticleSystem::_angle)
        .Field("radius", &ParticleSystem::_radius)
        .Field("simulationSpace", &ParticleSystem::_space)
        .Field("maxParticles", &ParticleSystem::_maxParticles)
        .Field("sprite", &ParticleSystem::_sprite)
        .Field("seed", &ParticleSystem::_seed)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("Emit", &ParticleSystem::Emit)
        .Operation("SetEmissionRate", &ParticleSystem::SetEmissionRate)
        .Property("radius", &ParticleSystem::Radius, &ParticleSystem::SetRadius)
        .Property("isPlaying", &ParticleSystem::IsPlaying)
        .Property("particleCount", &ParticleSystem::ParticleCount);
}

// The limit is clamped and the random numbers seeded before Play, because Play may emit bursts at
// once and those need both.
void ParticleSystem::Woken() {
    _maxParticles = Clamp(_maxParticles, 0, mostParticles);
    // A seed other than zero gives the same particles on each run. Zero draws one from the
    // engine's random numbers, or stays zero when there is no runtime.
    _random.Seed(_seed != 0 || !Runtime::Exists() ? _seed : Runtime::Current().GetRandom().NextUInt());
    if (_playOnAwake) Play();
}

void ParticleSystem::Enabled() {
    _particles.reserve(static_cast<size_t>(_maxParticles));
    RenderList<ParticleSystem>::Add(this);
}

void ParticleSystem::Disabled() {
    RenderList<ParticleSystem>::Remove(this);
}

void ParticleSystem::EveryFrame() {
    Simulate(Time::DeltaTime());
}

// Restarts the clock and the fraction owed but keeps particles still in flight. While already
// playing it does nothing, so a repeated call does not fire the bursts again.
void ParticleSystem::Play() {
    if (_playing) return;
    _playing = true;
    _playtime = 0;
    _pending = 0;
    // Bursts at time 0 go at once.
    for (const ParticleBurst& b : _bursts)
        if (b.time <= 0) Emit(b.count);
}

void ParticleSystem::Stop() {
    _playing = false;
}

// Stops early once the limit is reached; the rest of the count is dropped, not owed. Zero or a
// negative count emits nothing.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && ParticleCount() < _maxParticles; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    glm::vec3 position, direction;
    if (_shape == Shape::Cone) {
        // A point on the base disc, heading out within the cone around up.
        const glm::vec2 disc = _random.InsideUnitCircle();
        // With 1 as the upward part, a sideways part of tan(angle) leans by just that angle: 25
        // degrees gives at most 0.47 sideways. The clamp at 89 stays clear of 90, where the
        // tangent has no bound.
        const glm::vec2 spread = _random.InsideUnitCircle() * std::tan(Clamp(_angle, 0.0f, 89.0f) * Deg2Rad);
        position = glm::vec3(disc.x, 0, disc.y) * _radius;
        direction = Normalize(glm::vec3(spread.x, 1, spread.y));
    } else {
        direction = _random.OnUnitSphere();
        // The cube root spreads the points evenly through the volume: half the radius holds an
        // eighth of the ball, and cbrt(0.125) is 0.5. Without it they would crowd the centre.
        position = direction * (_radius * std::cbrt(_random.Value()));
    }
    const float speed = _random.Range(_startSpeed.x, _startSpeed.y);
    // The life is kept to at least a millisecond, since SizeOf and ColorOf divide by it.
    Particle p{position,
               direction * speed,
               0,
               std::max(_random.Range(_startLifetime.x, _startLifetime.y), 1e-3f),
               _random.Range(_startSize.x, _startSize.y),
               Lerp(_startColor, _startColorMax, _random.Value())};
    // World particles are placed once, at birth, and no longer follow the entity. The velocity is
    // turned but not scaled, so speeds stay as drawn.
    if (_space == Space::World) {
        const Transform& t = GetTransform();
        p.position = t.TransformPoint(p.position);
        p.velocity = t.Rotation() * p.velocity;
    }
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(seconds > 0)) return;
    glm::vec3 pull{0, -earthPull * _gravity, 0};
    // Local particles turn with the entity, so the pull is turned the other way to keep pointing
    // down in the world.
    if (_space == Space::Local) pull = glm::inverse(GetTransform().Rotation()) * pull;
    for (Particle& p : _particles) {
        p.age += seconds;
        p.velocity += pull * seconds;
        p.position += p.velocity * seconds;
    }
    // Expired particles go before anything is emitted, which frees their room under the limit. New
    // ones start at age 0 and first move in the next step.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing) return;

    const float before = _playtime;
    _playtime += seconds;
    if (_emissionRate > 0) _pending += _emissionRate * seconds;  // also keeps a NaN rate out
    // Only whole particles are let out and the fraction is carried on: 10 a second at 60 frames a
    // second adds about 0.17 a frame, so one leaves roughly every sixth frame. The cap keeps the
    // cast within an int's range.
    const int owed = static_cast<int>(std::min(_pending, static_cast<float>(_maxParticles) + 1));
    _pending -= static_cast<float>(owed);
    Emit(owed);
    // The span leaves out its start and takes in its end, so a burst on the border of two steps
    // fires in just one of them. Time 0 is left to Play and to the wrap below.
    for (const ParticleBurst& b : _bursts)
        if (b.time > before && b.time <= _playtime) Emit(b.count);
    if (_playtime >= _duration) {
        // A duration of zero or less ends the playing even when looping, which also keeps fmod
        // from dividing by zero.
        if (!_looping || !(_duration > 0)) {
            _playing = false;
        } else {
            // The overrun is carried into the new cycle: 5.02 of a 5 second cycle becomes 0.02.
            // Bursts up to that time fire here, because the next step looks only beyond it.
            _playtime = std::fmod(_playtime, _duration);
            for (const ParticleBurst& b : _bursts)
                if (b.time <= _playtime) Emit(b.count);
        }
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.size * EvaluateRamp(_sizeOverLifetime, p.age / p.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const Color tint = Lerp(Color::White, _endColor, p.age / p.lifetime);
    return {p.color.r * tint.r, p.color.g * tint.g, p.color.b * tint.b, p.color.a * tint.a};
}

}  // namespace Engine
