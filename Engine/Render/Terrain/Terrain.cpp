/*
 * Turns a square grid of heights into chunks of coloured triangles at three levels of detail, and
 * answers height, normal and ray queries from the same grid. Heights are built on first use, and
 * the chunks from them, also on first use; an empty vector means not built yet. Const methods fill
 * these caches without a lock, so the first use must not happen on two threads at once. Grid and
 * chunk points are relative to the entity, whose position is the grid's low corner, while queries
 * take and return world coordinates.
 */
#include "Engine/Render/Terrain/Terrain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "Engine/Core/Transform.h"
#include "Engine/Data/Enums.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Render/Terrain/IslandShape.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Math.h"

namespace Engine {
namespace {

// A multiple of 4, the coarsest step, so a full chunk can be built at every level.
constexpr int chunkCells = 32;

float cellNoise(uint32_t cell) {
    cell = (cell ^ 61u) ^ (cell >> 16u);
    cell *= 9u;
    cell ^= cell >> 4u;
    cell *= 0x27d4eb2du;
    cell ^= cell >> 15u;
    return static_cast<float>(cell & 0xFFFF) / 65535.0f;
}

Color mix(const Color& a, const Color& b, float t) {
    return Lerp(a, b, t);
}

}  // namespace

void Terrain::RegisterEnums() {
    Enums::Add<Shape>("Engine.Terrain.Shape", {{"Flat", Shape::Flat}, {"Island", Shape::Island}});
}

void Terrain::Describe(Type<Terrain>& type) {
    type.Field("gridSize", &Terrain::_gridSize)
        .Field("cellSize", &Terrain::_cellSize)
        .Field("heightScale", &Terrain::_heightScale)
        .Field("shape", &Terrain::_shape)
        .Field("seed", &Terrain::_seed)
        .Field("shapeScale", &Terrain::_shapeScale)
        .Field("heightmap", &Terrain::_heightmap)
        .Field("waterLevel", &Terrain::_waterLevel)
        .Field("sandHeight", &Terrain::_sandHeight)
        .Field("highlandHeight", &Terrain::_highlandHeight)
        .Field("rockSlope", &Terrain::_rockSlope)
        .Field("sand", &Terrain::_sand)
        .Field("wetSand", &Terrain::_wetSand)
        .Field("grass", &Terrain::_grass)
        .Field("darkGrass", &Terrain::_darkGrass)
        .Field("rock", &Terrain::_rock)
        .Field("detailDistance", &Terrain::_detailDistance)
        .Field("castShadows", &Terrain::_castShadows)
        .Field("groupId", &Terrain::_groupId);
}

// RaycastGroup walks this list, so it finds a terrain only while it is enabled.
void Terrain::Enabled() {
    RenderList<Terrain>::Add(this);
}

void Terrain::Disabled() {
    RenderList<Terrain>::Remove(this);
}

void Terrain::SetGrid(int gridSize, float cellSize) {
    // Written as !(cellSize > 0) so that NaN is refused too. The check comes before any change, so
    // a throw leaves the terrain as it was.
    if (gridSize < 1 || gridSize > 4096 || !(cellSize > 0)) throw std::invalid_argument("bad terrain grid");
    _gridSize = gridSize;
    _cellSize = cellSize;
    _heights.clear();
    _chunks.clear();
}

void Terrain::SetHeightFunction(HeightFunction function) {
    _function = std::move(function);
    _heights.clear();
    _chunks.clear();
}

// Fills (gridSize + 1) squared points, row by row along z. The x and z given to the source are
// measured from the middle of the grid, not from its corner: 64 cells of 2 m run from -64 to 64.
void Terrain::BuildHeights() const {
    const int n = _gridSize + 1;
    _heights.assign(static_cast<size_t>(n) * n, 0.0f);
    std::optional<Image> map;
    if (!_heightmap.empty()) {
        const std::filesystem::path root = Runtime::Exists() ? Runtime::Current().GetOptions().resources
                                                             : std::filesystem::path("Resources");
        map = LoadImage(root / _heightmap);
    }
    const float half = Size() * 0.5f;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const float x = static_cast<float>(i) * _cellSize - half,
                        z = static_cast<float>(j) * _cellSize - half;
            float h = 0;
            // A set function wins over the picture, and the picture over the shape; with none of
            // them the ground is flat.
            if (_function) {
                h = _function(x, z);
            } else if (map) {
                // Rows of a picture run from the top, which is the far (+z) side.
                const int px = std::min(map->width - 1, i * map->width / n);
                // Takes the nearest pixel without blending. With 65 points and 256 rows, j = 0
                // reads row 252 and j = 64 reads row 0.
                const int py = std::min(map->height - 1, (n - 1 - j) * map->height / n);
                h = map->At(px, py).r;
            } else if (_shape == Shape::Island) {
                // A larger scale stretches the island sideways only, as its heights are not
                // multiplied by it. The lower limit avoids a division by zero.
                const float scale = std::max(_shapeScale, 0.01f);
                h = IslandHeight(x / scale, z / scale, _seed);
            }
            _heights[static_cast<size_t>(j) * n + i] = h * _heightScale;
        }
    }
}

float Terrain::GridHeight(int i, int j) const {
    if (_heights.empty()) BuildHeights();
    // Indices off the grid read the nearest edge point, so the ground continues outwards at its
    // edge height.
    i = Clamp(i, 0, _gridSize);
    j = Clamp(j, 0, _gridSize);
    return _heights[static_cast<size_t>(j) * (_gridSize + 1) + i];
}

glm::vec3 Terrain::Position() const {
    return GetTransform().Position();
}

float Terrain::SampleHeight(float x, float z) const {
    const glm::vec3 corner = Position();
    const float u = Clamp((x - corner.x) / _cellSize, 0.0f, static_cast<float>(_gridSize));
    const float v = Clamp((z - corner.z) / _cellSize, 0.0f, static_cast<float>(_gridSize));
    // On the far edge the index steps back one cell and the fraction becomes 1: with 64 cells, u =
    // 64 gives i = 63 and fu = 1, so i + 1 is still a grid point. The blend is bilinear, so within
    // a cell it can differ a little from the two flat triangles drawn there.
    const int i = std::min(static_cast<int>(u), _gridSize - 1),
              j = std::min(static_cast<int>(v), _gridSize - 1);
    const float fu = u - static_cast<float>(i), fv = v - static_cast<float>(j);
    const float near = LerpUnclamped(GridHeight(i, j), GridHeight(i + 1, j), fu);
    const float far = LerpUnclamped(GridHeight(i, j + 1), GridHeight(i + 1, j + 1), fu);
    return corner.y + LerpUnclamped(near, far, fv);
}

// Takes height differences over one cell's width in x and z. A rise of 1 over a width of 1 gives
// (-1, 1, 0) before normalizing, a slope of 45 degrees.
glm::vec3 Terrain::SampleNormal(float x, float z) const {
    const float e = _cellSize * 0.5f;
    const float dx = SampleHeight(x + e, z) - SampleHeight(x - e, z);
    const float dz = SampleHeight(x, z + e) - SampleHeight(x, z - e);
    return Normalize(glm::vec3(-dx, 2 * e, -dz));
}

// Distances are in units of the ray's direction, which should have length 1 for the steps to be
// half cells. maxDistance must be finite, or a ray that misses never ends. A ridge thinner than a
// step can be passed over.
bool Terrain::Raycast(const Ray& ray, float maxDistance, glm::vec3& hit) const {
    // March in half cells and bisect the step where the ray passes below the ground.
    const float step = _cellSize * 0.5f;
    float previous = 0;
    auto above = [&](float t) {
        const glm::vec3 p = ray.At(t);
        return p.y - SampleHeight(p.x, p.z);
    };
    // A ray that starts below the ground hits at once, at its origin. Past this test, distance 0
    // is known not to be below the ground, as the bisection's first lower end needs.
    if (above(0) < 0) {
        hit = ray.origin;
        return true;
    }
    for (float t = step;; t += step) {
        // The last step is cut to maxDistance and still tested, so a hit just before the limit is
        // found.
        const float clamped = std::min(t, maxDistance);
        if (above(clamped) <= 0) {
            float low = previous, high = clamped;
            // low stays above the ground and high on or below it; 24 halvings shrink a 1 m step to
            // less than a ten-thousandth of a millimetre.
            for (int k = 0; k < 24; ++k) {
                const float middle = (low + high) * 0.5f;
                (above(middle) > 0 ? low : high) = middle;
            }
            hit = ray.At(high);
            return true;
        }
        if (clamped >= maxDistance) return false;
        previous = clamped;
    }
}

bool Terrain::RaycastGroup(int groupId, const Ray& ray, float maxDistance, glm::vec3& hit) {
    float nearest = maxDistance;
    bool found = false;
    for (const Ref<Terrain>& ref : RenderList<Terrain>::Items()) {
        if (!ref || ref->_groupId != groupId) continue;
        // Only the part of the ray above the terrain's own square counts: beyond its edges a single
        // terrain reads as its edge heights, which would hide the neighbouring terrains.
        const glm::vec3 corner = ref->Position();
        // enter and leave bound the stretch of ray over this square. For a square from 0 to 100,
        // an origin at -50 and direction 1 along that axis give 50 to 150. Starting leave at
        // nearest means a later terrain can only win with a closer hit.
        float enter = 0, leave = nearest;
        for (int axis : {0, 2}) {
            const float low = corner[axis], high = low + ref->Size();
            if (ray.direction[axis] == 0) {
                // A ray parallel to this axis and outside the square never gets over it; -1 is
                // below any enter and so empties the stretch.
                if (ray.origin[axis] < low || ray.origin[axis] > high) leave = -1;
                continue;
            }
            float a = (low - ray.origin[axis]) / ray.direction[axis];
            float b = (high - ray.origin[axis]) / ray.direction[axis];
            if (a > b) std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
        }
        glm::vec3 point;
        // The ray restarts at the square's edge, so one that comes in below the ground there hits
        // the terrain's side at that point. The distances found match nearest only for a direction
        // of length 1.
        if (enter > leave || !ref->Raycast({ray.At(enter), ray.direction}, leave - enter, point)) continue;
        nearest = glm::length(point - ray.origin);
        hit = point;
        found = true;
    }
    return found;
}

Color Terrain::Ramp(float height, float slopeDegrees, uint32_t cell) const {
    const float above = height - _waterLevel;
    Color color;
    if (above < 0) {
        color = _wetSand;
    } else if (above < _sandHeight) {
        color = _sand;
    } else {
        // With a sand height of 2, grass begins 2 m above the water and is full at 3.2 m. Rock is
        // mixed in last, so it covers both grasses on steep ground; sand below this band stays
        // sand at any slope.
        const float grassBlend = (above - _sandHeight) / std::max(0.01f, _sandHeight * 0.6f);
        color = mix(_sand, _grass, grassBlend);
        color = mix(color, _darkGrass, InverseLerp(_highlandHeight * 0.6f, _highlandHeight, above));
        color = mix(color, _rock, InverseLerp(_rockSlope - 4, _rockSlope + 2, slopeDegrees));
    }
    // A faint shade per cell keeps large flat areas from looking like plastic.
    const float jitter = 0.95f + 0.08f * cellNoise(cell);
    return {color.r * jitter, color.g * jitter, color.b * jitter, 1};
}

const std::vector<float>& Terrain::Heights() const {
    if (_heights.empty()) BuildHeights();
    return _heights;
}

const std::vector<Terrain::Chunk>& Terrain::Chunks() const {
    if (_chunks.empty()) BuildChunks();
    return _chunks;
}

void Terrain::BuildChunks() const {
    for (int cj = 0; cj < _gridSize; cj += chunkCells) {
        for (int ci = 0; ci < _gridSize; ci += chunkCells) {
            Chunk chunk;
            chunk.levels[0] = std::make_shared<const Mesh>(BuildChunk(ci, cj, 1));
            // Coarser levels use only grid points of this same piece, so the finest level's bounds
            // hold for them too.
            chunk.bounds = chunk.levels[0]->Bounds();
            // A grid of 50 cells leaves a last piece 18 wide: step 2 divides it, step 4 does not,
            // so its level 2 shares the mesh of level 1.
            const int wide = std::min(chunkCells, _gridSize - ci),
                      deep = std::min(chunkCells, _gridSize - cj);
            // A level whose step does not divide the piece's sides keeps the finer one.
            for (int level = 1; level < 3; ++level) {
                const int step = 1 << level;
                chunk.levels[level] = wide % step || deep % step
                                          ? chunk.levels[level - 1]
                                          : std::make_shared<const Mesh>(BuildChunk(ci, cj, step));
            }
            _chunks.push_back(std::move(chunk));
        }
    }
}

int Terrain::DetailLevel(float metres) const {
    // With a detail distance of 100, level 0 is used below 100 m, level 1 below 300 m and level 2
    // from there on.
    return metres < _detailDistance ? 0 : metres < 3 * _detailDistance ? 1 : 2;
}

// Expects three grid points in either winding and adds one upward-facing triangle. Its points are
// relative to the entity, but its colour is taken at the world position the terrain has when the
// chunk is built.
void Terrain::AddCell(Mesh& mesh, std::initializer_list<glm::ivec2> corners) const {
    auto point = [&](glm::ivec2 g) {
        return glm::vec3(static_cast<float>(g.x) * _cellSize, GridHeight(g.x, g.y),
                         static_cast<float>(g.y) * _cellSize);
    };
    const glm::ivec2* c = corners.begin();
    glm::vec3 p0 = point(c[0]), p1 = point(c[1]), p2 = point(c[2]);
    glm::vec3 n = Normalize(Cross(p1 - p0, p2 - p0));
    // Swapping two points reverses the winding, and the normal is negated to match.
    if (n.y < 0) std::swap(p1, p2), n = -n;
    const glm::vec3 centre = (p0 + p1 + p2) / 3.0f + Position();
    // A merged face is flatter than the cells it covers; the ground's own slope there keeps rock
    // on the steep places seen from afar.
    const float upright = std::min(n.y, SampleNormal(centre.x, centre.z).y);
    const float slope = std::acos(Clamp(upright, -1.0f, 1.0f)) * Rad2Deg;
    const float height = centre.y;
    // The shade is keyed to the triangle's first point, so coarse and fine ground look alike.
    const auto cell = static_cast<uint32_t>((c[0].y * (_gridSize + 1) + c[0].x) * 2 + (c[1].x > c[0].x));
    mesh.AddTriangle(p0, p1, p2, Ramp(height, slope, cell));
}

// The step must divide both sides of the piece, as BuildChunks checks, or cells would reach past
// its end. Step 1 gives two triangles per cell; a larger step does so only inside, with finer fans
// along the border.
Mesh Terrain::BuildChunk(int ci, int cj, int step) const {
    Mesh mesh;
    const int endI = std::min(ci + chunkCells, _gridSize), endJ = std::min(cj + chunkCells, _gridSize);
    for (int j = cj; j < endJ; j += step) {
        for (int i = ci; i < endI; i += step) {
            const glm::ivec2 a{i, j}, b{i + step, j}, c{i + step, j + step}, d{i, j + step};
            const bool south = j == cj, north = j + step == endJ, west = i == ci, east = i + step == endI;
            if (step == 1 || !(south || north || west || east)) {
                // Alternate the diagonal, so slopes do not all crease the same way.
                const bool flip = (((i + j) / step) & 1) != 0;
                AddCell(mesh, {a, flip ? d : c, b});
                AddCell(mesh, {flip ? b : a, d, c});
                continue;
            }
            // On the border: a fan from the cell's middle point through every grid point of the
            // border edges, so the edge matches a fine neighbour exactly.
            std::array<glm::ivec2, 16> ring;
            // The ring's 16 places are just enough for step 4 with all four sides fine, 4 corners
            // and 4 times 3 points between; a larger step would need more.
            size_t n = 0;
            // Adds the side's first corner but not its last, which the next side adds, so going
            // round a, b, c, d repeats no point.
            auto side = [&](glm::ivec2 from, glm::ivec2 direction, bool fine) {
                ring[n++] = from;
                if (fine)
                    for (int k = 1; k < step; ++k)
                        ring[n++] = from + direction * k;
            };
            side(a, {1, 0}, south);
            side(b, {0, 1}, east);
            side(c, {-1, 0}, north);
            side(d, {0, -1}, west);
            const glm::ivec2 middle{i + step / 2, j + step / 2};
            // The remainder joins the last point to the first and closes the fan. A step 4 cell
            // with one border side has 7 ring points and so 7 triangles, a corner cell with two
            // has 10.
            for (size_t k = 0; k < n; ++k)
                AddCell(mesh, {middle, ring[(k + 1) % n], ring[k]});
        }
    }
    return mesh;
}

}  // namespace Engine
