/*
 * Prepares a group of interface particle emitters and replays them when the component is enabled.
 * Init runs from Woken or from data, and Enabled reads the _playedOnWake flag it leaves, so that
 * waking and enabling together do not start the emitters twice.
 */
#include "QuestEngine/Quests/Screens/FirewortParticleSystem.h"

#include <utility>

#include "Engine/Core/Entity.h"

namespace QuestEngine {

// Data may call: Init.
void FirewortParticleSystem::Describe(Engine::Type<FirewortParticleSystem>& type) {
    type.Field("_partcle", &FirewortParticleSystem::_partcle)
        .Field("_playOnEnable", &FirewortParticleSystem::_playOnEnable)
        .Field("_inited", &FirewortParticleSystem::_inited)
        .Field("_uiParticlesEmmiters", &FirewortParticleSystem::_uiParticlesEmmiters)
        .Operation("Init", &FirewortParticleSystem::Init);
}

void FirewortParticleSystem::Init() {
    if (_inited) return;
    for (const Engine::Ref<UIParticleSystem>& emitter : _uiParticlesEmmiters) {
        if (!emitter) continue;
        // Set before the emitter's Init, so the picture is in place when it builds.
        emitter->Particle = _partcle;
        emitter->Init();
        if (_playOnEnable && GetEntity().ActiveInHierarchy()) {
            emitter->Play();
            _playedOnWake = true;
        }
    }
    _inited = true;
}

void FirewortParticleSystem::Enabled() {
    // Reads and clears the flag in one step, so the skip applies to a single enable and later ones
    // play.
    if (std::exchange(_playedOnWake, false)) return;
    if (_playOnEnable) Play();
}

void FirewortParticleSystem::Play() {
    for (const Engine::Ref<UIParticleSystem>& emitter : _uiParticlesEmmiters)
        if (emitter) emitter->Play();
}

void FirewortParticleSystem::Validated() {
    // A list filled by hand is kept.
    if (!_uiParticlesEmmiters.empty()) return;
    std::vector<UIParticleSystem*> found;
    GetEntity().GetComponentsInChildren(found, true);
    _uiParticlesEmmiters.assign(found.begin(), found.end());
}

}  // namespace QuestEngine
