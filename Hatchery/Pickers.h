#pragma once
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Loading/Template.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Math.h"
#include "Hatchery/Utilities/RandomStack.h"

namespace Hatchery {

/// Where a spawner puts the next instance, and which instances have strayed.
class IPositionPicker {
public:
    virtual ~IPositionPicker() = default;
    virtual Engine::Vector3 GetPositionFrom(Engine::Vector3 targetPosition) = 0;
    virtual bool NeedDespawnFrom(Engine::Vector3 spawned) = 0;
};

/// What a spawner makes next: the root of a template.
class ITemplateSelecor {
public:
    virtual ~ITemplateSelecor() = default;
    virtual Engine::Entity* Get() = 0;
};

/// The templates in shuffled turns, never one twice in a row.
class RandomTemplateSelector : public ITemplateSelecor {
public:
    explicit RandomTemplateSelector(std::vector<Engine::Ref<Engine::Template>> templates)
        : _randomStack(std::move(templates)) {}
    /// Null for a template that has gone.
    Engine::Entity* Get() override;

private:
    Utilities::RandomStack<Engine::Ref<Engine::Template>> _randomStack;
};

/// A navigable point of the first area in the ring around the target; strayed is beyond the ring.
class RadiusPositionPicker : public IPositionPicker {
public:
    RadiusPositionPicker(float minRadiusSpawn, float maxRadiusSpawn, Engine::Ref<Engine::Transform> target)
        : _minRadiusSpawn(minRadiusSpawn), _maxRadiusSpawn(maxRadiusSpawn), _target(target) {}

    Engine::Vector3 GetPositionFrom(Engine::Vector3 targetPosition) override;
    bool NeedDespawnFrom(Engine::Vector3 spawned) override;

private:
    float _minRadiusSpawn;
    float _maxRadiusSpawn;
    Engine::Ref<Engine::Transform> _target;
};

/// Navigable points in front of the player, within `_angle` degrees of where it looks; strayed is
/// out of that sector.
class SectorPositionPicker : public Engine::Asset, public IPositionPicker {
public:
    static void Describe(Engine::Type<SectorPositionPicker>& type);

    /// Draws at most `maxTries` points; without a navigable one in the sector, the zero vector.
    Engine::Vector3 GetPositionFrom(Engine::Vector3 targetPosition) override;
    bool NeedDespawnFrom(Engine::Vector3 spawned) override { return !InSector(spawned); }
    bool InSector(Engine::Vector3 worldPoint);

    static constexpr int maxTries = 64;

private:
    /// The entity tagged "Player", found on first use.
    Engine::Transform& Player();

    Engine::Ref<Engine::Transform> player;
    int areas = -1;
    float _radius = 10;
    float _angle = 110;
};

}  // namespace Hatchery
