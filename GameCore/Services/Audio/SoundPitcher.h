#pragma once
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace QuestEngine {

/// Raises and lowers the pitch of its entity's audio source in steps, so a run of sounds (coins
/// flying in one after another) can climb or fall.
class SoundPitcher : public Engine::Component {
public:
    static void Describe(Engine::Type<SoundPitcher>& type);

    void Woken() override;

    void UpPitch();
    void DownPitch();
    void ResetPitch();
    /// Plays the clip once over whatever the source plays.
    void Play(Engine::AudioClip* clip);

    float pitch() const;
    void Setpitch(float value);
    int StepCout() const { return stepCount; }
    /// Also makes the step 2 / value, so that `value` steps move the pitch by 2 in all.
    void SetStepCout(int value);

private:
    Engine::AudioSource& Source() const;

    Engine::Ref<Engine::AudioSource> _source;
    float pitchStep = 1;
    int stepCount = 0;
};

}  // namespace QuestEngine
