/*
 * Runs interface particles with two kinds of routine over a fixed pool of child images. Play
 * builds the pool if needed and starts Emit, which steps through the pool at the set rate and
 * starts a Fly for each resting image it meets. Fly moves, scales, turns and colours its image
 * until its life is over, then makes it inactive. The image's active flag is what marks it as
 * taken. Disabled ends the routines and destroys the pooled images, and Enabled builds a new pool.
 */
#include "GameCore/Services/InterfaceParticles/UIParticleSystem.h"

#include <cmath>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Format.h"

void UIParticleSystem::Describe(Engine::Type<UIParticleSystem>& type) {
    using S = UIParticleSystem;
    type.Field("Particle", &S::Particle)
        .Field("Duration", &S::Duration)
        .Field("Looping", &S::Looping)
        .Field("_useRandomLifeTime", &S::_useRandomLifeTime)
        .Field("_lifeTimeBetween", &S::_lifeTimeBetween)
        .Field("Lifetime", &S::Lifetime)
        .Field("_useRandomSpeed", &S::_useRandomSpeed)
        .Field("_speedBetween", &S::_speedBetween)
        .Field("Speed", &S::Speed)
        .Field("Size", &S::Size)
        .Field("_useRandomSize", &S::_useRandomSize)
        .Field("_sizeBetween", &S::_sizeBetween)
        .Field("Rotation", &S::Rotation)
        .Field("PlayOnAwake", &S::PlayOnAwake)
        .Field("Gravity", &S::Gravity)
        .Field("EmissionsPerSecond", &S::EmissionsPerSecond)
        .Field("EmissionDirection", &S::EmissionDirection)
        .Field("EmissionAngle", &S::EmissionAngle)
        .Field("ColorOverLifetime", &S::ColorOverLifetime)
        .Field("SizeOverLifetime", &S::SizeOverLifetime)
        .Field("SpeedOverLifetime", &S::SpeedOverLifetime)
        .Property("IsPlaying", &S::IsPlaying, &S::SetIsPlaying)
        .Property("Playtime", &S::Playtime)
        .Property("ParticlePoolPointer", &S::ParticlePoolPointer)
        .Operation("Init", &S::Init)
        .Operation("Play", &S::Play)
        .Operation("Reset", &S::Reset);
}

void UIParticleSystem::Woken() {
    if (PlayOnAwake) Play();
}

void UIParticleSystem::Enabled() {
    // Play called from Woken asks for the pool too; whichever comes first builds it.
    if (_particlePool.empty()) Init();
}

void UIParticleSystem::Disabled() {
    // The routines stop before the images go, because Fly holds plain references to an image's
    // entity and transform across frames.
    StopAllRoutines();
    for (const Engine::Ref<Engine::UIImage>& particle : _particlePool)
        if (particle) Engine::Runtime::Current().Destroy(particle->GetEntity());
    _particlePool.clear();
    _particlePoolPointer = 0;
}

int UIParticleSystem::PoolSize() const {
    // With the default settings this is 1 + 5 x 10 x 1.1 = 56 places, for about 50 particles in
    // flight at once.
    const float wanted = 1 + Lifetime * EmissionsPerSecond * 1.1f;
    // Compared before the cast, so a setting that is not a number or is huge gives a bounded pool.
    if (!(wanted >= 1)) return 1;
    if (wanted >= static_cast<float>(MaxPool)) return MaxPool;
    return static_cast<int>(wanted);
}

void UIParticleSystem::Init() {
    // An existing pool is kept as it is, so later changes to Lifetime, EmissionsPerSecond or
    // Particle do not reach it until it is built anew.
    if (!_particlePool.empty()) return;
    _particlePoolPointer = 0;
    const int size = PoolSize();
    _particlePool.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        Engine::Entity& entity =
            GetEntity().GetScene()->CreateEntity(Engine::Format("Particle_{0}", i), &GetEntity());
        entity.SetActive(false);  // before its components, so none wakes until it flies
        entity.AddComponent<Engine::RectTransform>();
        auto* image = entity.AddComponent<Engine::UIImage>();
        image->SetRaycastTarget(false);  // sparks fly over buttons and must not take their taps
        image->SetSprite(Particle.Get());
        entity.GetTransform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
        entity.GetTransform().SetLocalPosition({0, 0, 0});
        _particlePool.emplace_back(image);
    }
}

void UIParticleSystem::Play() {
    Init();
    _isPlaying = true;
    StartRoutine(Emit());
}

void UIParticleSystem::Reset() {
    // The list must be emptied first, as Init does nothing while it holds anything.
    _particlePool.clear();
    Init();
}

Engine::Routine UIParticleSystem::Emit() {
    _playtime = 0;
    // Carries the time not yet spent on an emission over to the next frame, so the mean rate does
    // not depend on the frame rate. At 10 per second a frame of 0.25 s emits two and keeps 0.05 s.
    float timer = 0;
    while (_isPlaying && (_playtime < Duration || Looping)) {
        const float dt = Engine::Time::DeltaTime();
        _playtime += dt;
        timer += dt;
        // A rate that is not a positive number emits nothing rather than looping for ever.
        const float interval = EmissionsPerSecond > 0 ? 1 / EmissionsPerSecond : INFINITY;
        // The test for an empty pool also keeps the remainder below from dividing by zero.
        while (timer > interval && !_particlePool.empty()) {
            timer -= interval;
            const int size = static_cast<int>(_particlePool.size());
            // The pointer moves on even when the place it reaches is still in flight. The pool is
            // walked from its end: with 56 places the first emission sets the pointer to 1 and
            // looks at index 54, and index 55 comes up once the pointer wraps to 0.
            _particlePoolPointer = (_particlePoolPointer + 1) % size;
            const Engine::Ref<Engine::UIImage>& candidate =
                _particlePool[static_cast<size_t>(size - 1 - _particlePoolPointer)];
            // Fly takes its own copy of the reference, so a flight goes on even if Reset clears
            // the list meanwhile.
            if (candidate && !candidate->GetEntity().ActiveSelf()) StartRoutine(Fly(candidate));
        }
        co_await Engine::EndOfFrame();
    }
    _isPlaying = false;
}

float UIParticleSystem::Draw(bool random, Engine::Vector2 between, float fixed) const {
    return random ? Engine::Runtime::Current().GetRandom().Range(between.x, between.y) : fixed;
}

Engine::Routine UIParticleSystem::Fly(Engine::Ref<Engine::UIImage> particle) {
    Engine::Entity& entity = particle->GetEntity();
    Engine::Transform& transform = entity.GetTransform();
    entity.SetActive(true);
    transform.SetLocalPosition({0, 0, 0});
    float age = 0;
    // The turn is spread evenly to both sides of EmissionDirection: an angle of 90 gives -45 to 45
    // degrees.
    const float half = EmissionAngle / 2;
    const float turn = Engine::Runtime::Current().GetRandom().Range(-half, half);
    Engine::Vector3 direction = glm::angleAxis(glm::radians(turn), Engine::Vector3(0, 0, 1)) *
                                Engine::Vector3(EmissionDirection.x, EmissionDirection.y, 0);
    // A zero direction stays zero, since normalising it would divide by zero; such a particle
    // moves by gravity alone.
    if (glm::length(direction) > 0) direction = glm::normalize(direction);
    // Size, speed and lifetime are drawn once for each flight and then stay fixed; the curves only
    // scale the first two.
    const float size = Draw(_useRandomSize, _sizeBetween, Size);
    const float speed = Draw(_useRandomSpeed, _speedBetween, Speed);
    const float lifetime = Draw(_useRandomLifeTime, _lifeTimeBetween, Lifetime);
    while (true) {
        if (!particle) co_return;  // destroyed by someone else while in flight
        // Written so that a life that is not a number ends the flight at once.
        if (!(age < lifetime)) {
            entity.SetActive(false);
            co_return;
        }
        age += Engine::Time::DeltaTime();
        // The check above leaves only lifetimes greater than zero, so the division is sound. As
        // age has just moved on, f can pass 1 in the last step, where the gradient holds its last
        // colour.
        const float f = age / lifetime;
        // The gravity term grows with age, so the fall speeds up. With the default speed, gravity
        // and curve, a particle sent straight up turns back after about 0.51 s, when 9.81 x age
        // exceeds 5.
        transform.SetPosition(transform.Position() + direction * SpeedOverLifetime.Evaluate(f) * speed +
                              Engine::Vector3(0, 1, 0) * Gravity * age);
        transform.SetLocalScale(Engine::Vector3(1, 1, 1) * SizeOverLifetime.Evaluate(f) * size);
        // The angle is worked out from the age, not added up frame by frame, so Rotation is in
        // degrees per second.
        transform.SetLocalRotation(glm::angleAxis(glm::radians(Rotation * age), Engine::Vector3(0, 0, 1)));
        particle->SetColor(ColorOverLifetime.Evaluate(f));
        co_await Engine::EndOfFrame();
    }
}
