/*
 * Plays clips through a pool of audio sources kept under one holder entity. `Refresh` fills
 * `sources`, by adopting what the holder has or by rebuilding it, and the other methods only read
 * that list, so it has to run first. `PlayRandom` draws a clip and hands it to `Play`, which picks
 * the source.
 */
#include "GameCore/Services/Audio/Sounder.h"

#include <stdexcept>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Utilities/SimpleExtentions.h"

namespace QuestEngine {

// `Play` is overloaded, so each static_cast names the signature that is registered.
void Sounder::Describe(Engine::Type<Sounder>& type) {
    type.Field("SourcesCount", &Sounder::SourcesCount)
        .Field("_sourcesHolder", &Sounder::_sourcesHolder)
        .Field("sources", &Sounder::sources)
        .Operation("Refresh", &Sounder::Refresh)
        .Operation("Play", static_cast<void (Sounder::*)(Engine::AudioClip*)>(&Sounder::Play))
        .Operation("Play", static_cast<void (Sounder::*)(Engine::AudioClip*, float)>(&Sounder::Play))
        .Operation("PlayRandom", &Sounder::PlayRandom)
        .Operation("IsPlaying", &Sounder::IsPlaying);
}

void Sounder::Refresh() {
    Engine::Entity& holder = _sourcesHolder->GetEntity();
    sources.clear();
    if (static_cast<int>(holder.Children().size()) == SourcesCount) {
        std::vector<Engine::AudioSource*> found;
        holder.GetComponentsInChildren(found, true);
        sources.assign(found.begin(), found.end());
        return;
    }
    // The children are copied out first, so that the loop below doesn't walk the holder's own list
    // while it destroys them.
    std::vector<Engine::Entity*> old;
    for (const auto& child : holder.Children())
        old.push_back(child.get());
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        Engine::Runtime::Current().DestroyNow(**it);
    for (int i = 1; i <= SourcesCount; ++i) {
        Engine::Entity& child = holder.GetScene()->CreateEntity(Engine::Format("Source_{0}", i), &holder);
        child.GetTransform().SetLocalPosition({0, 0, 0});
        auto* source = child.AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        // `Play` looks for a source that has stopped, and a looping one would not come free by
        // itself.
        source->SetLoop(false);
        sources.emplace_back(source);
    }
}

void Sounder::Play(Engine::AudioClip* audio, float volume) {
    Engine::AudioSource* chosen = nullptr;
    // The first idle source in list order wins; references that no longer point to a source are
    // skipped.
    for (const auto& source : sources) {
        if (source && !source->IsPlaying()) {
            chosen = source.Get();
            break;
        }
    }
    // All busy: one is cut off. The draw stays within the sources there are, which may be fewer
    // than SourcesCount when the holder came with other children.
    if (!chosen && !sources.empty())
        chosen = sources[GameCore::SimpleExtentions::RandomIndex(sources.size())].Get();
    // Reached with nothing chosen when the list is empty or the drawn reference is dead; the clip
    // is then dropped silently.
    if (!chosen) return;
    chosen->SetClip(audio);
    chosen->SetVolume(volume);
    chosen->Play();
}

void Sounder::PlayRandom(GameCore::AudioClipRuntimeSet* set) {
    if (!set) throw std::invalid_argument("Sounder.PlayRandom needs a set of clips");
    Play(set->GetRandomUnique(), 1);
}

bool Sounder::IsPlaying(Engine::AudioClip* audio) const {
    for (const auto& source : sources) {
        // A source that has finished doesn't count, even if it still holds the clip.
        if (source && source->IsPlaying() && source->Clip() == audio) return true;
    }
    return false;
}

}  // namespace QuestEngine
