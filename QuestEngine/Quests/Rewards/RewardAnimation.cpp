/*
 * Pays a UIReward line by popping up loot icons and flying them to the reward's target. Resolve
 * and Play queue a line through Accept; on its turn Begin stores the current reward and completion
 * action, Prepare works out points and shares, Show spawns the icons, Fly moves them and credits
 * shares on landing, and Complete reports and calls Finish. The steps are chained by tween
 * callbacks, not by waiting, and share member fields such as _rewardsValues and _spawnedIcons.
 * Only one line may therefore be in progress at a time, which is what the queue is for.
 */
#include "QuestEngine/Quests/Rewards/RewardAnimation.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtx/rotate_vector.hpp>

#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Foundation/Utilities/RandomStack.h"
#include "QuestEngine/Quests/Loot/LootIcon.h"

namespace QuestEngine {

void RewardAnimation::Describe(Engine::Type<RewardAnimation>& type) {
    type.Field("_iconType", &RewardAnimation::_iconType)
        .Field("_oneCountSpawnDuration", &RewardAnimation::_oneCountSpawnDuration)
        .Field("_oneCountMoveDuration", &RewardAnimation::_oneCountMoveDuration)
        .Field("countIcons", &RewardAnimation::countIcons)
        .Field("back", &RewardAnimation::back)
        .Field("_pitcher", &RewardAnimation::_pitcher)
        .Field("_playSound", &RewardAnimation::_playSound)
        .Field("_spawnDuration", &RewardAnimation::_spawnDuration)
        .Field("easeSpawn", &RewardAnimation::easeSpawn)
        .Field("_spawnSound", &RewardAnimation::_spawnSound)
        .Field("_lootIconPoolObject", &RewardAnimation::_lootIconPoolObject)
        .Field("_moveDuration", &RewardAnimation::_moveDuration)
        .Field("easeMove", &RewardAnimation::easeMove)
        .Field("_moveSound", &RewardAnimation::_moveSound)
        .Field("_endSize", &RewardAnimation::_endSize)
        .Field("_onCompleteAnimation", &RewardAnimation::_onCompleteAnimation)
        .Operation("Resolve", static_cast<void (RewardAnimation::*)(IRewardInfo*)>(&RewardAnimation::Resolve))
        .Operation("ResolveCount",
                   static_cast<void (RewardAnimation::*)(RewardCount)>(&RewardAnimation::Resolve));
}

void RewardAnimation::Resolve(RewardCount reward) {
    // Lines this resolver does not pay are dropped before Accept, so they never take a turn. The
    // zero check also keeps them from reaching the exception in Play.
    if (!dynamic_cast<UIReward*>(reward.Reward()) || reward.Count() == 0) return;
    Play(reward, nullptr);
}

// The queued work keeps the plain pointer, so the reward info must outlive both its wait in the
// queue and the animation, which calls OnRewardGeted at the end.
void RewardAnimation::Resolve(IRewardInfo* reward) {
    if (!reward || !dynamic_cast<UIReward*>(reward->Reward().Reward()) || reward->Reward().Count() == 0)
        return;
    // The line is read once its turn comes, after the hook that prepares it for showing.
    Accept([this, reward] {
        reward->PrepareForRewardShow();
        // The reward is fetched again because the hook above may have changed it. OnRewardGeted is
        // passed as the completion action and runs only after the flight.
        Begin(reward->Reward(), [reward] { reward->OnRewardGeted(); });
    });
}

void RewardAnimation::Play(RewardCount reward, std::function<void()> onCopleteAnimation) {
    if (reward.Count() == 0) throw std::invalid_argument("Not Reward Count");
    // The action is moved out when the turn comes, hence the mutable lambda, which is good for one
    // call.
    Accept([this, reward, onCopleteAnimation]() mutable { Begin(reward, std::move(onCopleteAnimation)); });
}

void RewardAnimation::Begin(RewardCount reward, std::function<void()> onComplete) {
    // A prepare hook may have emptied the line: then there is nothing to show.
    if (reward.Count() <= 0) {
        // The turn has already been taken, so it must be given back or the lines behind would
        // wait. Neither the completion action nor the event runs on this path.
        Finish();
        return;
    }
    // Play does not check the kind. For one that is not a UIReward this is null, and the icons
    // then have no target and credit nothing.
    _currentReward = dynamic_cast<UIReward*>(reward.Reward());
    _onCompleteAnimationAction = std::move(onComplete);
    Prepare(reward);
    Show();
}

namespace {
// The up direction turned counter-clockwise by `degrees`, times `radius`.
glm::vec2 OnCircle(float degrees, float radius) {
    return glm::rotate(glm::vec2(0, 1), glm::radians(degrees)) * radius;
}
}  // namespace

void RewardAnimation::Prepare(RewardCount& reward) {
    RewardIcons icons = reward.Icon();
    _sprite = icons[_iconType];
    // Width in units times 100: a sprite 128 pixels wide at 100 pixels per unit gives 128, at 200
    // per unit 64. Without a sprite the size is 0, which Fly checks before dividing.
    _iconSize = _sprite ? _sprite->PixelRect().width * 100 / _sprite->PixelsPerUnit() : 0;
    const int count = reward.Count();
    countIcons = std::min(count, MAX_COUNT_ICONS);
    // One and a half icon widths, kept within limits: size 100 gives 150, size 64 gives 96 raised
    // to 128, and size 200 gives 300 cut to 195.
    const float radius = std::clamp(_iconSize * 1.5f, 128.0f, 195.0f);

    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    // A random starting angle turns the whole ring, so repeated rewards do not look alike.
    float angle = static_cast<float>(random.Range(0, 360));
    _points.clear();
    // Two or three icons stand on the ring with an empty centre, 180 or 120 degrees apart. Other
    // counts put one icon in the centre and the rest round it: 5 icons make a centre and four at
    // 90 degrees.
    if (countIcons == 2 || countIcons == 3) {
        for (int i = 0; i < countIcons; ++i, angle += 360.0f / countIcons)
            _points.push_back(OnCircle(angle, radius));
    } else {
        _points.push_back({0, 0});
        // With a single icon the body and the step never run, so the division by countIcons - 1 is
        // not reached with 0.
        for (int i = 1; i < countIcons; ++i, angle += 360.0f / (countIcons - 1))
            _points.push_back(OnCircle(angle, radius));
    }

    // Dealt one unit at a time over the shares, so the first (count mod 10) hold one more.
    _rewardsValues.assign(countIcons, count / countIcons);
    // For 23 units and 10 icons each share starts at 2 and the first three become 3: 9 + 14 = 23.
    // Below 10 units there is one icon per unit, each worth 1.
    for (int i = 0; i < count % countIcons; ++i)
        ++_rewardsValues[i];
}

void RewardAnimation::PlaySound(Engine::AudioClip* clip) {
    if (_playSound) _playSound->Raise(clip);
}

void RewardAnimation::Show() {
    if (back) back->SetActive(true);
    GameCore::RandomStack<glm::vec2> bag(_points);
    // Up to three icons split _oneCountSpawnDuration between them: with 2 seconds, two icons take
    // 1 second each. Larger groups take _spawnDuration per icon, so ten at 0.1 take 1 second in
    // all. Prepare leaves at least one point, so the divisor is not 0.
    const float spawnTime = _points.size() > 3
                                ? _spawnDuration.Value()
                                : _oneCountSpawnDuration.Value() / static_cast<float>(_points.size());
    float delay = 0;
    for (int share : _rewardsValues) {
        LootIcon* icon = _lootIconPoolObject ? _lootIconPoolObject->Pop<LootIcon>(&GetTransform()) : nullptr;
        if (!icon) continue;
        icon->Init(_sprite, share);
        Engine::Entity& entity = icon->GetEntity();
        _spawnedIcons.push(&entity);
        if (auto* rect = entity.GetComponent<Engine::RectTransform>()) {
            rect->SetAnchoredPosition(bag.Get());
            rect->SetSizeDelta({_iconSize, _iconSize});
        }
        // Starts at nothing so that the icon stays invisible until its delay has passed and the
        // tween scales it up.
        entity.GetTransform().SetLocalScale(glm::vec3(0));
        _scaleIconTween = Engine::Tweens::Scale(entity.GetTransform(), glm::vec3(1), spawnTime)
                              .SetEase(easeSpawn)
                              .SetDelay(delay);
        Engine::Ref<Engine::AudioClip> sound = _spawnSound;
        // Delayed like the icon's own tween, so the sound starts with the pop-up and not when the
        // icon is created.
        Engine::Tweens::DelayedCall(delay, [this, sound] { PlaySound(sound.Get()); }).SetTarget(*this);
        delay += spawnTime;
    }
    // By now delay is the sum of all spawn times, so the flight begins when the last icon has
    // finished popping up.
    Engine::Tweens::DelayedCall(
        delay, [this] { Fly(); }, true)
        .SetTarget(*this);
}

void RewardAnimation::Fly() {
    const float flight = countIcons == 1 ? _oneCountMoveDuration.Value() : _moveDuration.Value();
    Engine::RectTransform* target = _currentReward ? _currentReward->Target() : nullptr;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (int share : _rewardsValues) {
        if (_spawnedIcons.empty()) break;
        Engine::Ref<Engine::Entity> icon = _spawnedIcons.top();
        _spawnedIcons.pop();
        if (!icon) continue;
        Engine::Transform& transform = icon->GetTransform();
        // Without a target the icon moves to where it already is, which keeps the timing and the
        // landing callback.
        const glm::vec3 to = target ? target->GetTransform().Position() : transform.Position();
        // Shrinks or grows the icon to _endSize on arrival: 64 over an icon size of 128 gives a
        // scale of 0.5.
        const float scale = _iconSize > 0 ? _endSize / _iconSize : 1;
        sequence.Append(Engine::Tweens::Move(transform, to, flight).SetEase(easeMove));
        // Join runs the scaling alongside the move, while Append puts each move after everything
        // before it. The icons thus fly one by one: ten at 0.15 seconds take 1.5 seconds.
        sequence.Join(Engine::Tweens::Scale(transform, glm::vec3(scale), flight));
        sequence.AppendCallback([this, icon, share] {
            if (icon && _lootIconPoolObject) _lootIconPoolObject->Push(icon.Get());
            if (_currentReward) {
                // Credits this share on landing, not at the start. _currentReward is read at that
                // moment, so it must not change until the sequence has ended.
                _currentReward->GetReward(share);
                PlaySound(_currentReward->OnGetSound());
            }
            if (_pitcher) {
                // The pitch steps down once per landing when there are several icons; a lone icon
                // plays at the pitch already set.
                if (countIcons > 1) _pitcher->DownPitch();
                _pitcher->Play(_moveSound.Get());
            }
        });
    }
    sequence.OnComplete([this] { Complete(); }).SetTarget(*this);
}

void RewardAnimation::Complete() {
    if (back) back->SetActive(false);
    if (_onCompleteAnimationAction) _onCompleteAnimationAction();
    _onCompleteAnimation.Invoke();
    // Must stay last: it gives up the turn, and the next line's Begin overwrites the current
    // reward and the completion action used above.
    Finish();
}

void RewardAnimation::Disabled() {
    _scaleIconTween.Complete();
}

}  // namespace QuestEngine
