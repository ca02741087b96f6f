#pragma once
#include "Engine/Audio/AudioClip.h"
#include "GameCore/Foundation/Sets/RuntimeSet.h"

namespace GameCore {

/// Sounds to pick from, such as the steps a sounder plays at random.
class AudioClipRuntimeSet : public RuntimeSet<Engine::AudioClip*> {
public:
    static void Describe(Engine::Type<AudioClipRuntimeSet>& type) { DescribeSet(type); }
};

}  // namespace GameCore
