/*
 * Decides what a spawner makes and where it stands. The selector hands out template roots from a
 * shuffle bag; each position picker both draws a random navigable spot and judges whether a placed
 * instance has strayed. The ring picker needs its target alive for that judgement, while the
 * sector picker finds the player itself.
 */
#include "Hatchery/Pickers.h"

#include "Engine/Core/Scene.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Runtime/Runtime.h"
#include "Hatchery/Extentions/NavMeshExtensions.h"
#include "Hatchery/Extentions/Vector3Extentions.h"

namespace Hatchery {

Engine::Entity* RandomTemplateSelector::Get() {
    Engine::Ref<Engine::Template> next = _randomStack.Get();
    return next ? &next->Root() : nullptr;
}

Engine::Vector3 RadiusPositionPicker::GetPositionFrom(Engine::Vector3 targetPosition) {
    return Extentions::NavMeshExtensions::GetRandomOnNavMesh(targetPosition, _minRadiusSpawn, _maxRadiusSpawn,
                                                             1);
}

bool RadiusPositionPicker::NeedDespawnFrom(Engine::Vector3 spawned) {
    // Measured from where the target is now, so instances stray as it moves away. With a maximum
    // of 50, one exactly 50 away stays.
    return Engine::Distance(spawned, _target->Position()) > _maxRadiusSpawn;
}

void SectorPositionPicker::Describe(Engine::Type<SectorPositionPicker>& type) {
    type.Field("player", &SectorPositionPicker::player)
        .Field("areas", &SectorPositionPicker::areas)
        .Field("_radius", &SectorPositionPicker::_radius)
        .Field("_angle", &SectorPositionPicker::_angle)
        .Operation("InSector", &SectorPositionPicker::InSector);
}

Engine::Transform& SectorPositionPicker::Player() {
    if (!player) {
        Engine::Entity* tagged = Engine::Runtime::Current().ActiveScene().FindWithTag("Player");
        if (tagged) player = &tagged->GetTransform();
    }
    return *player;
}

bool SectorPositionPicker::InSector(Engine::Vector3 worldPoint) {
    const Engine::Transform& from = Player();
    // Only direction counts: a point far ahead is still in the sector, whatever `_radius` is.
    return Extentions::Vector3Extentions::Angle(from.Forward(), worldPoint - from.Position()) <= _angle;
}

Engine::Vector3 SectorPositionPicker::GetPositionFrom(Engine::Vector3) {
    Engine::Random& random = Engine::Runtime::Current().GetRandom();
    for (int tries = 0; tries < maxTries; ++tries) {
        const Engine::Vector3 candidate = Player().Position() + random.InsideUnitSphere() * _radius;
        // A draw outside the sector uses up a try without a mesh search.
        if (!InSector(candidate)) continue;
        if (auto hit = Engine::NavMesh::SamplePosition(candidate, _radius + 1, areas)) return hit->position;
    }
    return Engine::Vector3(0);
}

}  // namespace Hatchery
