#pragma once
#include <cstdint>
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace Engine {

namespace Detail {
struct NavMeshData;
}

/// Bakes the navigation mesh of the scene: the ground of every terrain on its layers, less what agents
/// of its size cannot walk or stand on: slopes steeper than maxSlope, steps higher than maxClimb, gaps
/// lower than the agent, ground under a water's level, the volumes of the static solid colliders on its
/// layers and of every NavMeshObstacle, and a band of the agent's radius along every edge.
///
/// Enabled while a scene loads, it bakes when the whole scene has woken (so it sees what other
/// components made as they woke), before the first frame; enabled later, before the next frame.
/// BuildNavMesh bakes again at once. The mesh lives until the surface is disabled.
class NavMeshSurface : public Component {
public:
    static void Describe(Type<NavMeshSurface>& type);

    void Enabled() override;
    void Disabled() override;

    /// Bakes now from what the scene holds; faults are logged and leave no mesh.
    void BuildNavMesh();
    /// Drops the mesh; agents on it leave it.
    void RemoveData();
    bool HasData() const { return _data != nullptr; }
    /// Seconds the last bake took, and the polygons and tiles it made.
    float LastBakeSeconds() const { return _bakeSeconds; }
    int PolygonCount() const;
    int TileCount() const;

    float AgentRadius() const { return _agentRadius; }
    float AgentHeight() const { return _agentHeight; }
    float AgentMaxClimb() const { return _agentMaxClimb; }
    float AgentMaxSlope() const { return _agentMaxSlope; }
    float CellSize() const { return _cellSize; }
    float CellHeight() const { return _cellHeight; }
    int TileSize() const { return _tileSize; }
    float MinRegionArea() const { return _minRegionArea; }
    uint32_t LayerMask() const { return _layerMask; }
    int DefaultArea() const { return _defaultArea; }

    void SetAgentRadius(float radius) { _agentRadius = radius; }
    void SetAgentHeight(float height) { _agentHeight = height; }
    void SetAgentMaxClimb(float climb) { _agentMaxClimb = climb; }
    void SetAgentMaxSlope(float degrees) { _agentMaxSlope = degrees; }
    void SetCellSize(float size) { _cellSize = size; }
    void SetLayerMask(uint32_t mask) { _layerMask = mask; }
    void SetDefaultArea(int area) { _defaultArea = area; }

    /// The baked mesh, for the navigation's own sources; null without one.
    Detail::NavMeshData* Data() const { return _data.get(); }

    NavMeshSurface();
    /// A copy takes the settings, not the mesh.
    NavMeshSurface(const NavMeshSurface& other);
    ~NavMeshSurface() override;

private:
    float _agentRadius = 0.5f;
    float _agentHeight = 2;
    float _agentMaxClimb = 0.6f;
    /// Degrees.
    float _agentMaxSlope = 45;
    /// The size of the voxels the mesh is built from, across and up, in metres.
    float _cellSize = 0.5f;
    float _cellHeight = 0.2f;
    /// Cells along a side of one tile.
    int _tileSize = 64;
    /// Islands of walkable ground smaller than this, in square metres, are dropped.
    float _minRegionArea = 2;
    /// The layers whose terrains and colliders count.
    uint32_t _layerMask = 0xFFFFFFFF;
    /// The area the walkable ground gets, 0 to 15.
    int _defaultArea = 0;

    std::unique_ptr<Detail::NavMeshData> _data;
    float _bakeSeconds = 0;
};

}  // namespace Engine
