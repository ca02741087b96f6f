#include "QuestEngine/World/Herd/Spawning/AllySpawner.h"

#include <memory>
#include <string>

#include "Engine/Log/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Utilities/SimpleExtentions.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/Quests/Skins/SkinsDataCollection.h"
#include "QuestEngine/World/Herd/Spawning/MakeFrom.h"
#include "QuestEngine/World/Records/AllyNameGiver.h"

namespace QuestEngine {

// What data may call:
//   SpawnAllies()                 world, then home
//   SpawnChildWithParent(parent)  a young animal beside a parent
//   OnDeathAlly(transform)        the death events of grown animals
//   OnDeathChild(transform)       the death events of young ones
// and read CurrentPartnerIndex.

namespace {
/// Metres ahead of its parent where a young animal is made.
constexpr float childAhead = 5;
}  // namespace

void AllySpawner::Describe(Engine::Type<AllySpawner>& type) {
    using Self = AllySpawner;
    type.Field("_info", &Self::_info)
        .Field("_allyparent", &Self::_allyparent)
        .Field("_allyTemplate", &Self::_allyTemplate)
        .Field("_childTemplate", &Self::_childTemplate)
        .Field("_playerTransform", &Self::_playerTransform)
        .Field("_freeAlies", &Self::_freeAlies)
        .Field("_tamedAlies", &Self::_tamedAlies)
        .Field("_homePoints", &Self::_homePoints)
        .Field("_worldPoints", &Self::_worldPoints)
        .Field("_playerGender", &Self::_playerGender)
        .Operation("SpawnAllies", &Self::SpawnAllies)
        .Operation("SpawnAlliesInWorld", &Self::SpawnAlliesInWorld)
        .Operation("SpawnAlliesInHome", &Self::SpawnAlliesInHome)
        .Operation("SpawnFreeAlly", &Self::SpawnFreeAlly)
        .Operation("SpawnChildWithParent", &Self::SpawnChildWithParent)
        .Operation("OnDeathAlly", &Self::OnDeathAlly)
        .Operation("OnDeathChild", &Self::OnDeathChild)
        .Property("CurrentPartnerIndex", &Self::CurrentPartnerIndex);
}

Engine::Vector3 AllySpawner::CorrectPositionByNavMesh(Engine::Vector3 position, float distance,
                                                      int areaMask) {
    const auto onMesh = Engine::NavMesh::SamplePosition(position, distance, areaMask);
    return onMesh ? onMesh->position : position;
}

Gender AllySpawner::AllyGender() const {
    return _playerGender->Value() == Gender::MALE ? Gender::FEMALE : Gender::MALE;
}

std::optional<Engine::Vector3> AllySpawner::homePosition() {
    return Draw(_homePoitsStack, _homePoints);
}

std::optional<Engine::Vector3> AllySpawner::worldPosition() {
    return Draw(_worldPoitsStack, _worldPoints);
}

// Points that are gone are passed over. A pass of the bag may be part used, so twice the number of
// points reaches every one of them; without a live one the draw gives up instead of spinning.
std::optional<Engine::Vector3> AllySpawner::Draw(std::optional<PointBag>& bag,
                                                 const std::vector<Engine::Ref<Engine::Transform>>& points) {
    if (!bag) bag.emplace(points);
    for (size_t draw = 0; draw < 2 * points.size(); ++draw) {
        if (Engine::Transform* point = bag->Get().Get()) return point->Position();
    }
    return std::nullopt;
}

void AllySpawner::NoPointFor(const char* what) const {
    Engine::Log::Warning(std::string("no spawn point is left, so ") + what + " was not made", Path());
}

void AllySpawner::SpawnAllies() {
    SpawnAlliesInWorld();
    SpawnAlliesInHome();
}

void AllySpawner::SpawnAlliesInWorld() {
    const int missing = _info->MaxCountAllies() - _info->AllyCount();
    for (int i = 0; i < missing; ++i)
        SpawnFreeAlly();
}

void AllySpawner::SpawnFreeAlly() {
    const std::optional<Engine::Vector3> at = worldPosition();
    if (!at) {
        NoPointFor("a free animal");
        return;
    }
    Engine::Entity& animal = MakeFrom(*_allyTemplate, *at, _allyparent.Get());
    IAlly* ally = animal.GetComponent<IAlly>();
    if (!ally) return;
    InitFreeAlly(*ally);
    animal.SetName(Engine::Format("Ally_Free{0}", animal.InstanceId()));
    _freeAlies->Add(&animal.GetTransform());
}

void AllySpawner::InitFreeAlly(IAlly& ally) {
    auto record = std::make_shared<AnimalData>();
    record->Name = AllyNameGiver::Get(AllyGender());
    record->IsChild = false;
    record->Gender = AllyGender();
    const Engine::Ref<SkinData>& skin =
        GameCore::SimpleExtentions::GetRandom(SkinsDataCollection::Instance().Skins());
    record->CurrentSkin = skin->Name();
    record->BoughtSkins = {skin->Name()};
    ally.Init(record);
    // A second draw gives the final place; without one the animal stays where it was made.
    InitAlly(ally, worldPosition().value_or(ally.transform()->Position()), nullptr);
}

void AllySpawner::InitAlly(IAlly& ally, Engine::Vector3 startPosition, Engine::Transform* parent) {
    ally.transform()->SetPosition(startPosition);
    if (parent) ally.Tame(parent);
}

void AllySpawner::SpawnAlliesInHome() {
    Engine::Template* grown = _allyTemplate.Get();
    if (!grown || !grown->Root().GetComponent<IAlly>()) {
        const std::string named = grown ? grown->Path() : std::string("null");
        Engine::Log::Error(Engine::Format("Can`t find IAlly on {0}", named), grown ? grown->Path() : Path());
        return;
    }
    // A copy of the list: a member that dies while it is made leaves the store's own.
    const std::vector<std::shared_ptr<AnimalData>> herd = _info->TamedAllies();
    for (const std::shared_ptr<AnimalData>& record : herd) {
        const std::optional<Engine::Vector3> at = homePosition();
        if (!at) {
            NoPointFor("a member of the herd");
            continue;
        }
        Engine::Template& original = record->IsChild ? *_childTemplate : *grown;
        Engine::Entity& animal = MakeFrom(original, *at, _allyparent.Get());
        IAlly& ally = GameCore::Checked(animal.GetComponent<IAlly>());
        ally.Init(record);
        InitAlly(ally, homePosition().value_or(*at), PlayerTransform());
        // In the tamed set it boards the ship with the herd and is counted off when it dies.
        _tamedAlies->Add(&animal.GetTransform());
        ++_currentPartnerIndex;
    }
}

void AllySpawner::SpawnChildWithParent(Engine::Transform* parnet) {
    Engine::Transform& parent = *Engine::Ref<Engine::Transform>(parnet);
    _currentChildparent = &parent;
    const Engine::Vector3 ahead = parent.Position() + parent.Forward() * childAhead;
    Engine::Entity& young = MakeFrom(
        *_childTemplate, CorrectPositionByNavMesh(ahead, NavMeshReach, NavMeshAreas), _allyparent.Get());
    IAlly* ally = young.GetComponent<IAlly>();
    if (!ally) return;
    InitChildAlly(*ally);
    young.SetName(Engine::Format("Ally_Child of {0}", parent.GetEntity().InstanceId()));
}

void AllySpawner::InitChildAlly(IAlly& ally) {
    InitAlly(ally, homePosition().value_or(ally.transform()->Position()), _currentChildparent.Get());
}

void AllySpawner::OnDeathAlly(Engine::Transform* ally) {
    if (_tamedAlies->Contains(ally)) {
        _tamedAlies->Remove(ally);
        _info->RemoveAllyCount();
    }
    if (_freeAlies->Contains(ally)) _freeAlies->Remove(ally);
    DropRecord(ally);
    SpawnFreeAlly();
}

void AllySpawner::OnDeathChild(Engine::Transform* child) {
    _info->RemoveChildCount();
    _tamedAlies->Remove(child);
    DropRecord(child);
}

// Otherwise the next start would make it again, following the player while its slot counts as free.
void AllySpawner::DropRecord(Engine::Transform* animal) {
    Engine::Ref<Engine::Transform> dead(animal);
    if (!dead) return;
    if (IAlly* ally = dead->GetEntity().GetComponent<IAlly>()) _info->RemoveAlly(ally->Data());
}

}  // namespace QuestEngine
