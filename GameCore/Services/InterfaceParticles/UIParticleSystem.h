#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Sprite.h"
#include "Engine/Values/Curve.h"
#include "Engine/Values/Math.h"
#include "GameCore/Services/InterfaceParticles/ColorGradient.h"
#include "GameCore/Services/InterfaceParticles/CurveCodec.h"

/// Sparks made of interface images, for celebrations on screens. A fixed pool of inactive child
/// images is built once; while playing, one particle leaves every 1 / EmissionsPerSecond seconds
/// along a spread direction, falls under gravity, and grows, turns and changes colour over its
/// life by the curves, then goes back to the pool. An emission that finds its pool place still in
/// flight is dropped: the pool never grows while playing.
///
/// Speed and gravity are distances per frame, not per second, so a slow frame does not fling a
/// particle further; their ageing and emission follow game time.
class UIParticleSystem : public Engine::Component {
public:
    static void Describe(Engine::Type<UIParticleSystem>& type);

    void Woken() override;
    void Enabled() override;
    void Disabled() override;

    /// Builds the pool when there is none.
    void Init();
    /// Builds the pool when needed and starts emitting (beside any emission already running).
    void Play();
    /// Forgets the pool, leaving its particles where they are, and builds a new one.
    void Reset();
    bool IsPlaying() const { return _isPlaying; }
    /// False stops the emission at its next step; particles in flight finish.
    void SetIsPlaying(bool playing) { _isPlaying = playing; }
    float Playtime() const { return _playtime; }
    const std::vector<Engine::Ref<Engine::UIImage>>& ParticlePool() const { return _particlePool; }
    int ParticlePoolPointer() const { return _particlePoolPointer; }
    /// 1 + Lifetime x EmissionsPerSecond with a tenth to spare; at least 1 and at most MaxPool.
    int PoolSize() const;
    static constexpr int MaxPool = 4096;

    Engine::Ref<Engine::Sprite> Particle;
    float Duration = 5;
    bool Looping = true;
    bool _useRandomLifeTime = false;
    Engine::Vector2 _lifeTimeBetween{1, 1};
    float Lifetime = 5;
    bool _useRandomSpeed = false;
    Engine::Vector2 _speedBetween{1, 1};
    float Speed = 5;
    float Size = 1;
    bool _useRandomSize = false;
    Engine::Vector2 _sizeBetween{1, 1};
    float Rotation = 0;
    bool PlayOnAwake = true;
    float Gravity = -9.81f;
    float EmissionsPerSecond = 10;
    Engine::Vector2 EmissionDirection{0, 1};
    float EmissionAngle = 90;
    GameCore::ColorGradient ColorOverLifetime;
    Engine::Curve SizeOverLifetime = Engine::Curve::Constant(1);
    Engine::Curve SpeedOverLifetime = Engine::Curve::Constant(1);

private:
    Engine::Routine Emit();
    Engine::Routine Fly(Engine::Ref<Engine::UIImage> particle);
    float Draw(bool random, Engine::Vector2 between, float fixed) const;

    bool _isPlaying = false;
    float _playtime = 0;
    std::vector<Engine::Ref<Engine::UIImage>> _particlePool;
    int _particlePoolPointer = 0;
};
