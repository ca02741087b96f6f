#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Utilities/RandomStack.h"

namespace GameCore {

/// Plays its animator's states by name, or one at random that is never the last one again.
class AnimatorHashPlayer : public Engine::Component {
public:
    /// A state's name and its hash, worked out from the name when the file is read.
    struct HashName {
        static void Describe(Engine::Type<HashName>& type);
        bool operator==(const HashName& other) const = default;
        /// "name:hash".
        std::string ToString() const;

        std::string name;
        int hash = 0;
    };

    static void Describe(Engine::Type<AnimatorHashPlayer>& type);

    void Validated() override;
    void Enabled() override;

    /// Throws std::out_of_range for a name that is not in the list.
    void Play(const std::string& nameAnimation);
    void PlayRandom();
    void Rebind();

    Engine::Animator* animator() const { return _animator.Get(); }
    int AnimationsCount() const { return static_cast<int>(names.size()); }
    /// Name to hash, built from the list on first need; names must be unique.
    const std::unordered_map<std::string, int>& Hash();
    RandomStack<HashName>& RandomStackNames();

private:
    Engine::Animator& Target() const { return *_animator; }

    Engine::Ref<Engine::Animator> _animator;
    std::vector<HashName> names;
    std::unique_ptr<std::unordered_map<std::string, int>> hash;
    std::unique_ptr<RandomStack<HashName>> randomStackNames;
    bool debug = false;
};

}  // namespace GameCore
