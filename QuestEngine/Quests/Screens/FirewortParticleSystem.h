#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Sprite.h"
#include "GameCore/Services/InterfaceParticles/UIParticleSystem.h"

namespace QuestEngine {

/// Fireworks of the mission-complete popup: interface sparks of one picture from a few emitters,
/// set off again each time the popup shows.
class FirewortParticleSystem : public Engine::Component {
public:
    static void Describe(Engine::Type<FirewortParticleSystem>& type);

    /// Once: gives every emitter the picture, builds it and, when asked to, starts it.
    void Init();
    void Woken() override { Init(); }
    void Enabled() override;
    /// Authoring: an empty emitter list takes the emitters of the children.
    void Validated() override;

private:
    void Play();

    Engine::Ref<Engine::Sprite> _partcle;
    bool _playOnEnable = true;
    bool _inited = false;
    std::vector<Engine::Ref<UIParticleSystem>> _uiParticlesEmmiters;
    bool _playedOnWake = false;  // the enable right after the wake has played them already
};

}  // namespace QuestEngine
