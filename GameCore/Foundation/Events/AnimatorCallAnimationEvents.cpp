/*
 * Raises wired events by name: CallEvent finds the name in a table that DictEevnts fills from
 * _events, then invokes the entry at the stored position.
 */
#include "GameCore/Foundation/Events/AnimatorCallAnimationEvents.h"

void AnimatorCallAnimationEvents::AnimationEventInfo::Describe(Engine::Type<AnimationEventInfo>& type) {
    type.Field("name", &AnimationEventInfo::name).Field("Event", &AnimationEventInfo::Event);
}

void AnimatorCallAnimationEvents::Describe(Engine::Type<AnimatorCallAnimationEvents>& type) {
    type.Field("_animator", &AnimatorCallAnimationEvents::_animator)
        .Field("Events", &AnimatorCallAnimationEvents::_events)
        .Operation("CallEvent", &AnimatorCallAnimationEvents::CallEvent)
        .Property("animator", &AnimatorCallAnimationEvents::animator);
}

const std::map<std::string, size_t>& AnimatorCallAnimationEvents::DictEevnts() {
    if (!_built) {
        // emplace leaves an existing key alone, which is what makes the first of two equal names
        // win.
        for (size_t i = 0; i < _events.size(); ++i)
            _dictEevnts.emplace(_events[i].name, i);
        _built = true;
    }
    return _dictEevnts;
}

void AnimatorCallAnimationEvents::CallEvent(std::string NameEvent) {
    // This call must come before the comparison with _dictEevnts.end(), as it is what fills the
    // table.
    auto found = DictEevnts().find(NameEvent);
    if (found != _dictEevnts.end()) _events.at(found->second).Event.Invoke();
}

Engine::Animator* AnimatorCallAnimationEvents::animator() {
    // While the entity has no animator the reference stays null, so the next call searches again.
    if (!_animator) _animator = GetEntity().GetComponent<Engine::Animator>();
    return _animator.Get();
}
