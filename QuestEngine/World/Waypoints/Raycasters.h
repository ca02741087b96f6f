#pragma once
#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Ray.h"
#include "Engine/Types/Type.h"

namespace WaypointsSystemTool {

/// Finds the ground under the pointer while ways are laid out.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    virtual bool Raycast(const Engine::Ray& ray, Engine::RaycastHit& hit, float distance) = 0;
};

/// Against one collider, or the whole physics scene on the default layers when none is set.
class ColliderRaycaster : public Engine::Component, public IRaycaster {
public:
    static void Describe(Engine::Type<ColliderRaycaster>& type);
    bool Raycast(const Engine::Ray& ray, Engine::RaycastHit& hit, float distance) override;

private:
    Engine::Ref<Engine::Collider> _collider;
};

/// Against the terrains of one group; the hit carries the point only.
class TerrainGroupRaycaster : public Engine::Asset, public IRaycaster {
public:
    static void Describe(Engine::Type<TerrainGroupRaycaster>& type);
    bool Raycast(const Engine::Ray& ray, Engine::RaycastHit& hit, float distance) override;

private:
    int _groupId = 0;
};

}  // namespace WaypointsSystemTool
