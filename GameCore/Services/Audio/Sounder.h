#pragma once
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Sets/AudioClipRuntimeSet.h"

namespace QuestEngine {

/// A handful of audio sources under one holder, so several clips can sound at once: each clip
/// takes a free source, or, when all are busy, cuts one off at random.
class Sounder : public Engine::Component {
public:
    static void Describe(Engine::Type<Sounder>& type);

    void Woken() override { Refresh(); }

    /// Keeps the holder's children when there are exactly `SourcesCount` of them; otherwise makes
    /// them anew as Source_1, Source_2, ...
    void Refresh();
    void Play(Engine::AudioClip* audio) { Play(audio, 1); }
    void Play(Engine::AudioClip* audio, float volume);
    /// Plays the set's next pick of its shuffle bag.
    void PlayRandom(GameCore::AudioClipRuntimeSet* set);
    bool IsPlaying(Engine::AudioClip* audio) const;

private:
    int SourcesCount = 5;
    Engine::Ref<Engine::Transform> _sourcesHolder;
    std::vector<Engine::Ref<Engine::AudioSource>> sources;
};

}  // namespace QuestEngine
