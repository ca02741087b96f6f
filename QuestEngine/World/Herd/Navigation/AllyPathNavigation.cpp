#include "QuestEngine/World/Herd/Navigation/AllyPathNavigation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Flow/Tween.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Runtime/Time.h"
#include "QuestEngine/World/Herd/Navigation/AllyNavigationMover.h"

namespace QuestEngine {

// What data may call:
//   DoNavigation()   sends a marker now, besides the ones the schedule sends

namespace {
/// How far ahead of the player a marker starts, and how far from there it may find the mesh.
constexpr float startAhead = 1;
constexpr float startReach = 2;
}  // namespace

void AllyPathNavigation::Describe(Engine::Type<AllyPathNavigation>& type) {
    type.Field("_spawnDuration", &AllyPathNavigation::_spawnDuration)
        .Field("_targetAnchor", &AllyPathNavigation::_targetAnchor)
        .Field("_pool", &AllyPathNavigation::_pool)
        .Field("_targets", &AllyPathNavigation::_targets)
        .Field("_player", &AllyPathNavigation::_player)
        .Operation("DoNavigation", &AllyPathNavigation::DoNavigation);
}

void AllyPathNavigation::Enabled() {
    if (_targetAnchor) _targetAnchor->SetActive(true);
}

void AllyPathNavigation::EveryFrame() {
    _elapsedTime += Engine::Time::DeltaTime();
    if (_spawnDuration <= _elapsedTime) DoNavigation();
}

void AllyPathNavigation::Disabled() {
    // While the application quits, the pool and the anchor may already be gone.
    if (_quiting) return;
    auto last = std::find_if(_released.begin(), _released.end(), [this](const Release& release) {
        return release.marker == _pathNavigatorObject;
    });
    if (last != _released.end()) {
        if (GameCore::SpawnedObject* marker = TakeBack(last->number)) _pool->Push(marker);
    }
    if (_targetAnchor) _targetAnchor->SetActive(false);
}

void AllyPathNavigation::DoNavigation() {
    _elapsedTime = 0;
    Engine::Transform* target = _targets->FindNearWith(*_player);
    // The anchor sits on the animal it marks, so it goes when that animal is destroyed.
    if (_targetAnchor) {
        _targetAnchor->SetParent(target ? &target->GetEntity() : nullptr, true);
        _targetAnchor->GetTransform().SetLocalPosition(Engine::Vector3(0));
    }

    GameCore::SpawnedObject* marker = _pool->Pop(NavigatorKey, &GetTransform());
    if (!marker) throw std::runtime_error(std::string("the pool has no template for ") + NavigatorKey);
    _pathNavigatorObject = marker;
    const Engine::Vector3 start = _player->Position() + _player->Forward() * startAhead;
    const auto onMesh = Engine::NavMesh::SamplePosition(start, startReach, Engine::NavMesh::AllAreas);
    auto* mover = marker->GetEntity().GetComponent<AllyNavigationMover>();
    if (!onMesh || !mover) {
        // A marker that cannot walk goes back at once, so the pool does not drain while the player is
        // away from the mesh.
        marker->PushToPool();
        if (!mover) throw std::runtime_error(marker->GetEntity().Path() + " has no AllyNavigationMover");
        return;
    }
    marker->SetPosition(onMesh->position);
    mover->SetTarget(target);

    // The pooled instance may have come back early (fallen out of the world, say) and been sent
    // again: only the newest sending of it may give it back.
    std::erase_if(_released,
                  [&](const Release& release) { return !release.marker || release.marker.Get() == marker; });
    const uint64_t number = ++_sent;
    _released.push_back({marker, number});
    Engine::Tweens::DelayedCall(
        mover->TimeToTarget(), [this, number] { GiveBack(number); }, true)
        .SetTarget(*this);
}

std::vector<GameCore::SpawnedObject*> AllyPathNavigation::Released() const {
    std::vector<GameCore::SpawnedObject*> markers;
    for (const Release& release : _released) {
        if (release.marker) markers.push_back(release.marker.Get());
    }
    return markers;
}

void AllyPathNavigation::GiveBack(uint64_t number) {
    if (GameCore::SpawnedObject* marker = TakeBack(number)) marker->PushToPool();
}

GameCore::SpawnedObject* AllyPathNavigation::TakeBack(uint64_t number) {
    auto found = std::find_if(_released.begin(), _released.end(),
                              [number](const Release& release) { return release.number == number; });
    if (found == _released.end()) return nullptr;
    Engine::Ref<GameCore::SpawnedObject> marker = found->marker;
    _released.erase(found);
    // Given back some other way and handed out again elsewhere, it is no longer this trail's.
    if (!marker || marker->GetEntity().Parent() != &GetEntity()) return nullptr;
    return marker.Get();
}

}  // namespace QuestEngine
