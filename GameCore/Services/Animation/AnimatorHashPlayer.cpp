#include "GameCore/Services/Animation/AnimatorHashPlayer.h"

#include <stdexcept>

#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "Engine/Values/Format.h"

namespace GameCore {

void AnimatorHashPlayer::HashName::Describe(Engine::Type<HashName>& type) {
    type.Field("name", &HashName::name).Field("hash", &HashName::hash);
}

std::string AnimatorHashPlayer::HashName::ToString() const {
    return Engine::Format("{0}:{1}", name, hash);
}

void AnimatorHashPlayer::Describe(Engine::Type<AnimatorHashPlayer>& type) {
    type.Field("_animator", &AnimatorHashPlayer::_animator)
        .Field("names", &AnimatorHashPlayer::names)
        .Field("debug", &AnimatorHashPlayer::debug)
        .Operation("Play", &AnimatorHashPlayer::Play)
        .Operation("PlayRandom", &AnimatorHashPlayer::PlayRandom)
        .Operation("Rebind", &AnimatorHashPlayer::Rebind)
        .Property("animator", &AnimatorHashPlayer::animator)
        .Property("AnimationsCount", &AnimatorHashPlayer::AnimationsCount)
        .Property("Hash", &AnimatorHashPlayer::Hash)
        .Property("RandomStackNames", &AnimatorHashPlayer::RandomStackNames);
}

void AnimatorHashPlayer::Validated() {
    for (HashName& entry : names)
        entry.hash = Engine::Animator::StringToHash(entry.name);
}

void AnimatorHashPlayer::Enabled() {
    if (!_animator) _animator = GetEntity().GetComponent<Engine::Animator>();
    Hash();
}

const std::unordered_map<std::string, int>& AnimatorHashPlayer::Hash() {
    if (!hash) {
        auto built = std::make_unique<std::unordered_map<std::string, int>>();
        for (const HashName& entry : names) {
            if (!built->emplace(entry.name, entry.hash).second)
                throw std::invalid_argument("AnimatorHashPlayer: the name '" + entry.name +
                                            "' is listed twice");
        }
        hash = std::move(built);
    }
    return *hash;
}

RandomStack<AnimatorHashPlayer::HashName>& AnimatorHashPlayer::RandomStackNames() {
    if (!randomStackNames) randomStackNames = std::make_unique<RandomStack<HashName>>(names);
    return *randomStackNames;
}

void AnimatorHashPlayer::Play(const std::string& nameAnimation) {
    auto found = Hash().find(nameAnimation);
    if (found == Hash().end())
        throw std::out_of_range("AnimatorHashPlayer: no animation named '" + nameAnimation + "'");
    Target().Play(found->second);
}

void AnimatorHashPlayer::PlayRandom() {
    const HashName entry = RandomStackNames().Get();
    if (debug) Engine::Log::Info(Engine::Format("hashName = {0}", entry.ToString()), Path());
    Target().Play(entry.hash);
}

void AnimatorHashPlayer::Rebind() {
    Target().Rebind();
}

}  // namespace GameCore
