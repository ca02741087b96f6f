#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Palette.h"
#include "Engine/Render/Ray.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// A square grid of heights, drawn as flat-shaded triangles coloured by height and slope: sand near
/// the water line, grass, darker grass up high, rock on steep slopes.
/// Its entity's position is the grid's corner of least x and z; the grid runs gridSize cells of
/// cellSize metres along +x and +z. Heights come from a named shape, a grey heightmap under
/// Resources/ (black 0, white 1), or a function given in code, each times heightScale.
class Terrain : public Component {
public:
    enum class Shape { Flat, Island };
    /// Metres from the grid's centre in, metres out.
    using HeightFunction = std::function<float(float x, float z)>;

    /// A piece of the mesh, drawn and culled on its own, at three levels of detail: every cell,
    /// then two and four cells a side merged, for the distance. Every level keeps all the points of
    /// the piece's border, so neighbours of any levels meet without a crack.
    struct Chunk {
        std::array<std::shared_ptr<const Mesh>, 3> levels;
        BoundingSphere bounds;  // in the terrain's local space
    };

    static void Describe(Type<Terrain>& type);
    static void RegisterEnums();

    void Enabled() override;
    void Disabled() override;

    void SetGrid(int gridSize, float cellSize);
    void SetHeightFunction(HeightFunction function);

    /// The height of the ground at a world x and z, bilinear between the grid's points; outside the
    /// grid, that of the nearest edge.
    float SampleHeight(float x, float z) const;
    /// The ground's upward normal there, from the neighbouring heights.
    glm::vec3 SampleNormal(float x, float z) const;
    /// The world position of the corner, and the size in metres along x and z.
    glm::vec3 Position() const;
    float Size() const { return static_cast<float>(_gridSize) * _cellSize; }
    float CellSize() const { return _cellSize; }
    /// The first point where the ray meets the ground within maxDistance, if any.
    bool Raycast(const Ray& ray, float maxDistance, glm::vec3& hit) const;
    /// Terrains that tools treat as one ground share a group id.
    int GroupId() const { return _groupId; }
    void SetGroupId(int groupId) { _groupId = groupId; }
    /// The nearest point where the ray meets an enabled terrain of the group within maxDistance.
    static bool RaycastGroup(int groupId, const Ray& ray, float maxDistance, glm::vec3& hit);

    /// The mesh in pieces of 32 by 32 cells, built on first use.
    const std::vector<Chunk>& Chunks() const;
    /// The heights of the grid's points relative to the entity, gridSize + 1 a row, rows along +z.
    const std::vector<float>& Heights() const;
    int GridSize() const { return _gridSize; }
    size_t TriangleCount() const { return static_cast<size_t>(_gridSize) * _gridSize * 2; }
    /// The level of detail of a chunk whose nearest point is so many metres from the camera: fine
    /// within detailDistance, then coarser, coarsest beyond three times that.
    int DetailLevel(float metres) const;
    /// Hills rarely shade each other under a high sun; off by default, which halves the shadow pass.
    bool CastsShadows() const { return _castShadows; }

private:
    void BuildHeights() const;
    void BuildChunks() const;
    Mesh BuildChunk(int ci, int cj, int step) const;
    void AddCell(Mesh& mesh, std::initializer_list<glm::ivec2> corners) const;
    float GridHeight(int i, int j) const;
    Color Ramp(float height, float slopeDegrees, uint32_t cell) const;

    int _gridSize = 128;
    float _cellSize = 2.5f;
    float _heightScale = 1;
    Shape _shape = Shape::Flat;
    uint32_t _seed = 1;
    /// The Island shape's size: 1 is about 300 m across, 0.5 half of that.
    float _shapeScale = 1;
    std::string _heightmap;
    float _waterLevel = 0;
    /// Ground up to this many metres above the water is sand.
    float _sandHeight = 1.4f;
    /// Ground this many metres above the water is the darker grass of the heights.
    float _highlandHeight = 14;
    /// Slopes steeper than this, in degrees, are rock.
    float _rockSlope = 36;
    Color _sand = Palette::Sand;
    Color _wetSand = Palette::WetSand;
    Color _grass = Palette::Grass;
    Color _darkGrass = Palette::GrassDark;
    Color _rock = Palette::Rock;
    /// Metres from the camera within which a chunk keeps every cell (see DetailLevel).
    float _detailDistance = 60;
    bool _castShadows = false;
    int _groupId = 0;

    HeightFunction _function;
    mutable std::vector<float> _heights;  // (gridSize + 1)^2, row by row along +z
    mutable std::vector<Chunk> _chunks;
};

}  // namespace Engine
