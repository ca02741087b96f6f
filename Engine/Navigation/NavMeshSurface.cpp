/*
 * Holds the bake settings of a surface and the mesh made from them, and keeps Navigation informed
 * of both. Enabled only registers the surface; BuildNavMesh does the work, copying the settings,
 * gathering the scene's geometry, baking and then swapping the new mesh in. Navigation is told
 * before a mesh is freed and after a new one is in place, an order that BuildNavMesh, RemoveData
 * and Disabled all keep.
 */
#include "Engine/Navigation/NavMeshSurface.h"

#include <chrono>
#include <exception>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Navigation/NavMeshBuild.h"
#include "Engine/Navigation/Navigation.h"

namespace Engine {

// What data may reach:
//   fields      agentRadius agentHeight agentMaxClimb agentMaxSlope cellSize cellHeight tileSize
//               minRegionArea layerMask defaultArea
//   calls       BuildNavMesh RemoveData
//   properties  agentRadius agentHeight agentMaxClimb agentMaxSlope cellSize layerMask defaultArea
//               (they take effect at the next bake), and hasData to read
void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.Field("agentRadius", &NavMeshSurface::_agentRadius)
        .Field("agentHeight", &NavMeshSurface::_agentHeight)
        .Field("agentMaxClimb", &NavMeshSurface::_agentMaxClimb)
        .Field("agentMaxSlope", &NavMeshSurface::_agentMaxSlope)
        .Field("cellSize", &NavMeshSurface::_cellSize)
        .Field("cellHeight", &NavMeshSurface::_cellHeight)
        .Field("tileSize", &NavMeshSurface::_tileSize)
        .Field("minRegionArea", &NavMeshSurface::_minRegionArea)
        .Field("layerMask", &NavMeshSurface::_layerMask)
        .Field("defaultArea", &NavMeshSurface::_defaultArea)
        .Operation("BuildNavMesh", &NavMeshSurface::BuildNavMesh)
        .Operation("RemoveData", &NavMeshSurface::RemoveData)
        .Property("agentRadius", &NavMeshSurface::AgentRadius, &NavMeshSurface::SetAgentRadius)
        .Property("agentHeight", &NavMeshSurface::AgentHeight, &NavMeshSurface::SetAgentHeight)
        .Property("agentMaxClimb", &NavMeshSurface::AgentMaxClimb, &NavMeshSurface::SetAgentMaxClimb)
        .Property("agentMaxSlope", &NavMeshSurface::AgentMaxSlope, &NavMeshSurface::SetAgentMaxSlope)
        .Property("cellSize", &NavMeshSurface::CellSize, &NavMeshSurface::SetCellSize)
        .Property("layerMask", &NavMeshSurface::LayerMask, &NavMeshSurface::SetLayerMask)
        .Property("defaultArea", &NavMeshSurface::DefaultArea, &NavMeshSurface::SetDefaultArea)
        .Property("hasData", &NavMeshSurface::HasData);
}

// Written out because the mesh's unique_ptr cannot be copied. A new setting must be added to this
// list, or copies silently fall back to its default; _data stays null and _bakeSeconds 0.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other)
    : Component(other),
      _agentRadius(other._agentRadius),
      _agentHeight(other._agentHeight),
      _agentMaxClimb(other._agentMaxClimb),
      _agentMaxSlope(other._agentMaxSlope),
      _cellSize(other._cellSize),
      _cellHeight(other._cellHeight),
      _tileSize(other._tileSize),
      _minRegionArea(other._minRegionArea),
      _layerMask(other._layerMask),
      _defaultArea(other._defaultArea) {}

NavMeshSurface::NavMeshSurface() = default;
// Defined here, where NavMeshData is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Enabled() {
    Navigation::ForRun().Add(*this);
}

void NavMeshSurface::Disabled() {
    // Removal comes while _data still exists, so Navigation can reach the mesh through Data() as
    // it lets go.
    if (Navigation* navigation = Navigation::Running()) navigation->Remove(*this);
    _data.reset();
}

void NavMeshSurface::BuildNavMesh() {
    Detail::NavMeshSettings settings;
    settings.agentRadius = _agentRadius;
    settings.agentHeight = _agentHeight;
    settings.agentMaxClimb = _agentMaxClimb;
    settings.agentMaxSlope = _agentMaxSlope;
    settings.cellSize = _cellSize;
    settings.cellHeight = _cellHeight;
    settings.tileSize = _tileSize;
    settings.minRegionArea = _minRegionArea;
    settings.area = _defaultArea;
    std::vector<Entity*> roots;
    // The bake covers the whole scene, not just this entity's children. Without a scene the roots
    // stay empty and the bake gets no geometry.
    if (Scene* scene = GetEntity().GetScene()) {
        for (const auto& root : scene->Roots())
            roots.push_back(root.get());
    }
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<Detail::NavMeshData> data;
    try {
        // The old mesh stays in place during the bake, so both are in memory for a while.
        data = Detail::BuildNavMeshData(settings, Detail::CollectGeometry(roots, _layerMask));
    } catch (const std::exception& e) {
        // `data` stays null after a failure, and the code below still drops the old mesh, so a
        // failed bake does not keep the previous one.
        Log::Error(e.what(), Path());
    }
    // Counts the gathering of geometry as well as the bake, and is set after a failure too.
    _bakeSeconds = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    // Must come before the assignment, which would otherwise free the old mesh before Navigation
    // heard of it.
    RemoveData();
    _data = std::move(data);
    // A surface that is not active keeps its new mesh but does not announce it.
    if (_data && IsActiveAndEnabled()) Navigation::ForRun().Baked(*this);
}

void NavMeshSurface::RemoveData() {
    // Without a mesh there is nothing to announce, so repeated calls do nothing.
    if (!_data) return;
    if (Navigation* navigation = Navigation::Running()) navigation->Dropping(*this);
    _data.reset();
}

int NavMeshSurface::PolygonCount() const {
    return _data ? _data->polygons : 0;
}

int NavMeshSurface::TileCount() const {
    return _data ? _data->tiles : 0;
}

}  // namespace Engine
