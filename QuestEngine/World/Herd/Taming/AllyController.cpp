/*
 * Turns detector events and button presses into herd changes. Detection stores one animal in
 * detectedAlly and raises the matching offer; the two Try operations later act on that stored
 * animal, so they do nothing until one was detected. Taming moves its transform from the free set
 * to the tamed set and hands its record to _allyInfo, which is loaded and saved as this component
 * is enabled and disabled.
 */
#include "QuestEngine/World/Herd/Taming/AllyController.h"

#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/World/Herd/Spawning/AllySpawner.h"
#include "QuestEngine/World/Herd/Spawning/MakeFrom.h"

namespace QuestEngine {

// What data may call:
//   OnAllyDetected(entity), OnAllyLosed(entity)   the player's detector of nearby animals
//   TryMakeTame(), TryMakeChild()                 the taming and young buttons
// and read DetectedAlly.

namespace {

/// Tamed, or on its way: its record is marked at once, while the animal may still wait for its AI.
bool AlreadyTamed(IAlly& ally) {
    return ally.IsTamed() || (ally.Data() && ally.Data()->IsTamed);
}

}  // namespace

void AllyController::Describe(Engine::Type<AllyController>& type) {
    using Self = AllyController;
    // The casts pick one overload each, since the address of an overloaded method is ambiguous;
    // both overloads go by the same operation name.
    type.Field("_allyInfo", &Self::_allyInfo)
        .Field("_playerTransform", &Self::_playerTransform)
        .Field("child", &Self::child)
        .Field("_freeAlies", &Self::_freeAlies)
        .Field("_tamedAlies", &Self::_tamedAlies)
        .Field("_onFindAllyFromTame", &Self::_onFindAllyFromTame)
        .Field("_onFindAllyFromChild", &Self::_onFindAllyFromChild)
        .Field("_onTryMakeChild", &Self::_onTryMakeChild)
        .Operation("OnAllyDetected", static_cast<void (Self::*)(Engine::Entity*)>(&Self::OnAllyDetected))
        .Operation("OnAllyLosed", static_cast<void (Self::*)(Engine::Entity*)>(&Self::OnAllyLosed))
        .Operation("OnAllyDetected", static_cast<void (Self::*)(IAlly*)>(&Self::OnAllyDetected))
        .Operation("OnAllyLosed", static_cast<void (Self::*)(IAlly*)>(&Self::OnAllyLosed))
        .Operation("TryMakeTame", &Self::TryMakeTame)
        .Operation("TryMakeChild", &Self::TryMakeChild)
        .Property("DetectedAlly", &Self::DetectedAlly);
}

void AllyController::Enabled() {
    _allyInfo->Load();
}

void AllyController::Disabled() {
    _allyInfo->Save();
}

void AllyController::Destroyed() {
    // Empties both sets entirely, not just of the animals this controller moved.
    if (_freeAlies) _freeAlies->Clear();
    if (_tamedAlies) _tamedAlies->Clear();
}

void AllyController::OnAllyDetected(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity> found(entity);
    if (IAlly* ally = found ? found->GetComponent<IAlly>() : nullptr) OnAllyDetected(ally);
}

void AllyController::OnAllyLosed(Engine::Entity* entity) {
    Engine::Ref<Engine::Entity> found(entity);
    if (IAlly* ally = found ? found->GetComponent<IAlly>() : nullptr) OnAllyLosed(ally);
}

void AllyController::OnAllyDetected(IAlly* ally) {
    if (!ally) return;
    detectedAlly = ally;
    if (ally->IsTamed()) {
        _onFindAllyFromChild.Invoke();
    } else {
        _onFindAllyFromTame.Invoke();
    }
}

void AllyController::OnAllyLosed(IAlly* ally) {
    // With several animals near, the last one detected counts: if A and then B were noticed,
    // losing A leaves B remembered.
    if (ally && !ally->IsTamed() && ally == detectedAlly.Get()) detectedAlly = nullptr;
}

// CanGetAlly(true) is asked last because it raises the refusal events, which should come only for
// an animal that could otherwise be tamed.
void AllyController::TryMakeTame() {
    IAlly* ally = detectedAlly.Get();
    // Taming twice would store the animal twice and fill a second slot with it.
    if (!ally || AlreadyTamed(*ally) || !_allyInfo->CanGetAlly(true)) return;
    std::shared_ptr<AnimalData> record = ally->Data();
    GameCore::Checked(record.get());
    Engine::Transform* animal = ally->transform();
    ally->Tame(_playerTransform->Value().Get());
    _freeAlies->Remove(animal);
    _tamedAlies->Add(animal);
    // Marked before AddAlly, which writes the record out as JSON. AlreadyTamed also relies on this
    // mark while Tame is still waiting for the AI.
    record->IsTamed = true;
    _allyInfo->AddAlly(record);
}

// Only asks whether a young slot is open; neither the count nor the herd's list changes here.
void AllyController::TryMakeChild() {
    IAlly* parent = detectedAlly.Get();
    if (!parent || !_allyInfo->CanGetChild(true)) return;
    GameCore::TransformVariable& player = *_playerTransform;
    // A player at the origin facing (0, 0, 1) gets the point (0, 0, 5), which is then corrected
    // against the navigation mesh.
    const Engine::Vector3 ahead =
        player.Position() + player.Forward() * static_cast<float>(_distanceFromSpawnChild);
    const Engine::Vector3 onMesh =
        AllySpawner::CorrectPositionByNavMesh(ahead, AllySpawner::NavMeshReach, AllySpawner::NavMeshAreas);
    Engine::Entity& young = MakeFrom(*child, onMesh, nullptr);
    // The new animal's AI may not be set up yet. AllyCreatureAI::Tame then postpones itself, so
    // the event below can fire before IsTamed turns true.
    GameCore::Checked(young.GetComponent<IAlly>()).Tame(parent->transform());
    _onTryMakeChild.Invoke(&young);
}

}  // namespace QuestEngine
