#pragma once
#include <map>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

/// Turns the named events of the entity's animation clips into wired events. The name table is
/// built on the first call, so later changes to Events are not seen.
class AnimatorCallAnimationEvents : public Engine::Component {
public:
    struct AnimationEventInfo {
        static void Describe(Engine::Type<AnimationEventInfo>& type);

        std::string name;
        GameCore::WiredEvent Event;
    };

    static void Describe(Engine::Type<AnimatorCallAnimationEvents>& type);

    /// Invokes the event of that name; an unknown name does nothing.
    void CallEvent(std::string NameEvent);
    /// The name table, built on first use: each name's place in Events, the first entry of a name winning.
    const std::map<std::string, size_t>& DictEevnts();
    /// The animator set in data, else the entity's, looked up on first read; null when it has none.
    Engine::Animator* animator();

private:
    Engine::Ref<Engine::Animator> _animator;
    std::vector<AnimationEventInfo> _events;
    std::map<std::string, size_t> _dictEevnts;
    bool _built = false;
};
