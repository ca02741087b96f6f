/*
 * Bakes terrains, solids and waters into a Detour navigation mesh with its query and crowd.
 * BuildNavMeshData checks the settings, measures the ground and divides it into square tiles, and
 * Bake turns each tile into Detour data. Within a tile the terrain is rasterized first, then
 * solids and waters take walkability away, and the Recast steps lead from height spans over
 * regions and contours to polygons. Tiles with nothing walkable are left out, while bad settings,
 * a failed step or an overfull tile end the bake with an exception.
 */
#include "Engine/Navigation/NavMeshBuild.h"

#include <Recast.h>

#include <DetourNavMeshBuilder.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Values/Math.h"

namespace Engine::Detail {
namespace {

constexpr int maxVertsPerPoly = 6;
// Up to 16384 tiles. Of the 22 bits BuildNavMeshData shares out, that still leaves 8, or 256
// polygons, for each tile.
constexpr int maxTileBits = 14;
// The nodes one search may use; a path search that runs out of them ends with a partial path.
constexpr int queryNodes = 4096;

/// Recast reports through its context; ours keeps quiet and the steps' results say what failed.
class BakeContext : public rcContext {
public:
    BakeContext() : rcContext(false) {}
};

// Frees a Recast object with its matching function when the scope ends, also when check throws
// halfway through a tile. Copying is deleted because two owners would free the same object.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* pointer) : p(pointer) {
        if (!p) throw std::runtime_error("out of memory while baking the navigation mesh");
    }
    ~Owned() { Free(p); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};
using Heightfield = Owned<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = Owned<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = Owned<rcContourSet, rcFreeContourSet>;
using PolyMesh = Owned<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = Owned<rcPolyMeshDetail, rcFreePolyMeshDetail>;

/// The cell a coordinate in cells falls in, kept within 0 to last (before converting, so that a far
/// coordinate cannot overflow the integer).
int cellIndex(float cells, int last) {
    return static_cast<int>(std::floor(std::clamp(cells, 0.0f, static_cast<float>(last))));
}

void check(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("the navigation mesh bake failed ") + step);
}

// Runs before anything is derived from the settings, so that Bake's divisions and integer
// conversions meet finite values in range. The smallest cell with the largest region area gives
// 1e6 / 0.0025 = 4e8 cells, which still fits an int.
void validate(const NavMeshSettings& s) {
    auto within = [](float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; };
    if (!within(s.cellSize, 0.05f, 10) || !within(s.cellHeight, 0.02f, 10))
        throw std::invalid_argument("a navigation cell is 0.05 to 10 m across and 0.02 to 10 m high");
    if (!within(s.agentRadius, 0, 100) || !within(s.agentHeight, s.cellHeight, 1000) ||
        !within(s.agentMaxClimb, 0, 1000) || !within(s.agentMaxSlope, 0, 89.9f))
        throw std::invalid_argument(
            "a navigation agent needs a radius and climb of 0 or more, a height of at "
            "least a cell and a slope below 90 degrees");
    if (s.tileSize < 16 || s.tileSize > 1024)
        throw std::invalid_argument("a navigation tile is 16 to 1024 cells");
    if (!within(s.minRegionArea, 0, 1e6f)) throw std::invalid_argument("a negative minimum region area");
    if (s.area < 0 || s.area >= maxAreas) throw std::invalid_argument("a navigation area is 0 to 15");
}

// Carries what the tiles of one bake share. The settings and geometry are held by reference, so
// both must outlive it. Tile overwrites the x and z bounds in cfg, so one Bake can work on one
// tile at a time.
struct Bake {
    const NavMeshSettings& s;
    const NavMeshGeometry& g;
    rcConfig cfg{};
    glm::vec3 origin{0};
    float tileWorld = 0;
    unsigned char walkable = 0;  // Recast's area id of the surface's area; 0 is Recast's "none"
    float minUp = 0;             // the least upward normal a walkable triangle has
    BakeContext ctx;

    Bake(const NavMeshSettings& settings, const NavMeshGeometry& geometry, glm::vec3 bmin, glm::vec3 bmax)
        : s(settings), g(geometry), origin(bmin) {
        cfg.cs = s.cellSize;
        cfg.ch = s.cellHeight;
        cfg.walkableSlopeAngle = s.agentMaxSlope;
        // Height and radius round up and the climb rounds down, so rounding errs towards less
        // walkable ground. In cells 0.3 high, a height of 2 becomes 7 and a climb of 0.4 becomes
        // 1; a radius of 0.5 in cells of 0.25 becomes 2.
        cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
        cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
        cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
        cfg.maxEdgeLen = static_cast<int>(12 / s.cellSize);
        cfg.maxSimplificationError = 1.3f;
        // From square metres to cells: 2 square metres at a cell size of 0.25 are 2 / 0.0625 = 32
        // cells.
        cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
        cfg.mergeRegionArea = 400;
        cfg.maxVertsPerPoly = maxVertsPerPoly;
        cfg.tileSize = s.tileSize;
        // The margin holds the radius to be eroded plus a few cells, so that the ground beyond a
        // tile's edge shapes that edge. A radius of 2 cells and a tile of 64 give a border of 5
        // and a grid of 74 by 74.
        cfg.borderSize = cfg.walkableRadius + 3;
        cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
        cfg.detailSampleDist = s.cellSize * 6;
        cfg.detailSampleMaxError = s.cellHeight;
        cfg.bmin[1] = bmin.y;
        // Spans count heights in 13 bits of cells; anything higher is cut off.
        cfg.bmax[1] = std::min(bmax.y, bmin.y + s.cellHeight * (RC_SPAN_MAX_HEIGHT - 8));
        tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
        // Shifted up by one because area 0 would otherwise read as unwalkable; Tile shifts it
        // back.
        walkable = static_cast<unsigned char>(s.area + 1);
        minUp = std::cos(s.agentMaxSlope * Deg2Rad);
    }

    // The sign of the normal is dropped, so the winding does not matter here. A triangle without
    // area has no normal and counts as unwalkable, which also avoids a division by 0.
    unsigned char AreaOf(glm::vec3 a, glm::vec3 b, glm::vec3 c) const {
        const glm::vec3 n = glm::cross(b - a, c - a);
        const float length = Magnitude(n);
        return length > 0 && std::fabs(n.y) / length >= minUp ? walkable : RC_NULL_AREA;
    }

    // Expects three points for each entry of areas. Without triangles there is no first point to
    // take the address of, hence the early return.
    void Rasterize(const std::vector<glm::vec3>& triangles, const std::vector<unsigned char>& areas,
                   rcHeightfield& hf) {
        if (areas.empty()) return;
        check(rcRasterizeTriangles(&ctx, &triangles[0].x, areas.data(), static_cast<int>(areas.size()), hf,
                                   cfg.walkableClimb),
              "rasterizing");
    }

    void AddTerrain(const Terrain& terrain, rcHeightfield& hf) {
        const glm::vec3 corner = terrain.Position();
        const float step = terrain.CellSize();
        const int n = terrain.GridSize();
        const std::vector<float>& heights = terrain.Heights();
        // first is included and last is not. With a step of 1, a base of 0 and a tile from 3.2 to
        // 7.6, they are 2 and 9, so cells 2 to 8 are used, one to spare on either side. Limiting
        // last to n keeps point(i + 1, j + 1) within the n + 1 samples of a row.
        auto cellRange = [&](float lo, float hi, float base, int& first, int& last) {
            first = cellIndex((lo - base) / step - 1, n);
            last = cellIndex((hi - base) / step + 2, n);
        };
        int i0, i1, j0, j1;
        cellRange(hf.bmin[0], hf.bmax[0], corner.x, i0, i1);
        cellRange(hf.bmin[2], hf.bmax[2], corner.z, j0, j1);
        auto point = [&](int i, int j) {
            return corner + glm::vec3(static_cast<float>(i) * step,
                                      heights[static_cast<size_t>(j) * (n + 1) + i],
                                      static_cast<float>(j) * step);
        };
        std::vector<glm::vec3> triangles;
        std::vector<unsigned char> areas;
        for (int j = j0; j < j1; ++j) {
            for (int i = i0; i < i1; ++i) {
                const glm::vec3 a = point(i, j), b = point(i + 1, j), c = point(i + 1, j + 1),
                                d = point(i, j + 1);
                // The diagonals alternate as the terrain draws them.
                const bool flip = ((i + j) & 1) != 0;
                const glm::vec3 tris[2][3] = {{a, flip ? d : c, b}, {flip ? b : a, d, c}};
                for (const auto& t : tris) {
                    triangles.insert(triangles.end(), {t[0], t[1], t[2]});
                    areas.push_back(AreaOf(t[0], t[1], t[2]));
                }
            }
        }
        Rasterize(triangles, areas, hf);
    }

    /// Fills the columns the solid covers, from its lowest to its highest point, and makes whatever
    /// ground lies in them unwalkable.
    void AddSolid(const NavMeshGeometry::Solid& solid, rcHeightfield& hf) {
        // The caller has checked that the solid overlaps the heightfield.
        const int x0 = cellIndex((solid.min.x - hf.bmin[0]) / cfg.cs, hf.width - 1);
        const int z0 = cellIndex((solid.min.z - hf.bmin[2]) / cfg.cs, hf.height - 1);
        const int x1 = cellIndex((solid.max.x - hf.bmin[0]) / cfg.cs, hf.width - 1);
        const int z1 = cellIndex((solid.max.z - hf.bmin[2]) / cfg.cs, hf.height - 1);
        if (x0 > x1 || z0 > z1) return;
        // A grid for the solid alone, aligned to hf's cells and with the same bottom, so that its
        // span heights can be used in hf unchanged.
        Heightfield scratch(rcAllocHeightfield());
        const float bmin[3] = {hf.bmin[0] + static_cast<float>(x0) * cfg.cs, hf.bmin[1],
                               hf.bmin[2] + static_cast<float>(z0) * cfg.cs};
        const float bmax[3] = {hf.bmin[0] + static_cast<float>(x1 + 1) * cfg.cs, hf.bmax[1],
                               hf.bmin[2] + static_cast<float>(z1 + 1) * cfg.cs};
        check(rcCreateHeightfield(&ctx, *scratch, x1 - x0 + 1, z1 - z0 + 1, bmin, bmax, cfg.cs, cfg.ch),
              "making a heightfield");
        const std::vector<unsigned char> areas(solid.triangles.size() / 3, RC_NULL_AREA);
        Rasterize(solid.triangles, areas, *scratch);
        for (int z = 0; z < scratch->height; ++z) {
            for (int x = 0; x < scratch->width; ++x) {
                const rcSpan* span = scratch->spans[x + z * scratch->width];
                if (!span) continue;
                // Spans in a column are linked from the bottom up, so the first holds the lowest
                // point and the last the highest. Spans 4 to 6 and 20 to 22, the floor and lid of
                // a hollow box, become one block from 4 to 22.
                const unsigned short low = static_cast<unsigned short>(span->smin);
                while (span->next)
                    span = span->next;
                const auto high = static_cast<unsigned short>(span->smax);
                const int cx = x0 + x, cz = z0 + z;
                check(rcAddSpan(&ctx, hf, cx, cz, low, high, RC_NULL_AREA, cfg.walkableClimb),
                      "adding a solid");
                // rcAddSpan merges the block with ground it touches and may keep the ground's area
                // when their tops are within walkableClimb, so the area is cleared afterwards.
                // Ground that ends below low keeps its area, which can leave a way under a raised
                // solid.
                for (rcSpan* s = hf.spans[cx + cz * hf.width]; s; s = s->next) {
                    if (s->smax >= low && s->smin <= high) s->area = RC_NULL_AREA;
                }
            }
        }
    }

    // Tests the centre of each column against the waters. A span is lost only when its top is
    // below the level; one exactly at the level stays as it is. The y of a water's bounds is the
    // world's z.
    void Flood(rcHeightfield& hf) const {
        if (g.waters.empty()) return;
        for (int z = 0; z < hf.height; ++z) {
            for (int x = 0; x < hf.width; ++x) {
                const glm::vec2 p(hf.bmin[0] + (static_cast<float>(x) + 0.5f) * cfg.cs,
                                  hf.bmin[2] + (static_cast<float>(z) + 0.5f) * cfg.cs);
                for (rcSpan* s = hf.spans[x + z * hf.width]; s; s = s->next) {
                    const float top = hf.bmin[1] + static_cast<float>(s->smax) * cfg.ch;
                    for (const auto& water : g.waters) {
                        if (top < water.level && p.x >= water.min.x && p.x <= water.max.x &&
                            p.y >= water.min.y && p.y <= water.max.y)
                            s->area = RC_NULL_AREA;
                    }
                }
            }
        }
    }

    // Compares x and z alone, and touching counts. The heightfield's bounds include the border, so
    // shapes just outside the tile still take part.
    static bool Overlaps(glm::vec3 min, glm::vec3 max, const rcHeightfield& hf) {
        return min.x <= hf.bmax[0] && max.x >= hf.bmin[0] && min.z <= hf.bmax[2] && max.z >= hf.bmin[2];
    }

    /// The tile's data for Detour, or empty when nothing in it is walkable.
    std::pair<unsigned char*, int> Tile(int tx, int ty, int maxPolys) {
        // With the origin at 0, tiles of 16 m and a border of 1.25 m, tile 1 spans 14.75 to 33.25
        // m. At a cell size of 0.25 these 18.5 m are the 74 cells of cfg.width.
        const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
        cfg.bmin[0] = origin.x + static_cast<float>(tx) * tileWorld - border;
        cfg.bmin[2] = origin.z + static_cast<float>(ty) * tileWorld - border;
        cfg.bmax[0] = origin.x + static_cast<float>(tx + 1) * tileWorld + border;
        cfg.bmax[2] = origin.z + static_cast<float>(ty + 1) * tileWorld + border;

        Heightfield hf(rcAllocHeightfield());
        check(rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch),
              "making a heightfield");
        bool any = false;
        for (const Terrain* terrain : g.terrains) {
            const glm::vec3 corner = terrain->Position(),
                            far = corner + glm::vec3(terrain->Size(), 0, terrain->Size());
            if (!Overlaps(corner, far, *hf)) continue;
            AddTerrain(*terrain, *hf);
            any = true;
        }
        if (!any) return {nullptr, 0};
        // After the ground, so that they can take it away.
        for (const auto& solid : g.solids) {
            if (Overlaps(solid.min, solid.max, *hf)) AddSolid(solid, *hf);
        }
        Flood(*hf);
        // The filters need the finished marking. This first one can make low steps walkable, so
        // the two that take away ledges and places without headroom come after it.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

        CompactHeightfield chf(rcAllocCompactHeightfield());
        check(rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf),
              "compacting");
        // Pulls the walkable area back by the agent's radius, so that a path only has to keep the
        // agent's centre on the mesh. Regions are grown from the distance field, which is why it
        // is built between the two.
        check(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf), "eroding");
        check(rcBuildDistanceField(&ctx, *chf), "building the distance field");
        check(rcBuildRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea),
              "building regions");
        ContourSet contours(rcAllocContourSet());
        check(rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours),
              "tracing contours");
        if (contours->nconts == 0) return {nullptr, 0};
        PolyMesh polys(rcAllocPolyMesh());
        check(rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys), "building polygons");
        if (polys->npolys == 0) return {nullptr, 0};
        // Detour's vertex indices have 16 bits, and a polygon index beyond maxPolys would not fit
        // the bits left for it in a reference. Testing here gives a message that says what to
        // change.
        if (polys->nverts >= 0xFFFF || polys->npolys > maxPolys)
            throw std::runtime_error("a navigation tile holds too many polygons; make the tiles smaller");
        PolyMeshDetail detail(rcAllocPolyMeshDetail());
        check(rcBuildPolyMeshDetail(&ctx, *polys, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                    *detail),
              "building the detail mesh");
        for (int i = 0; i < polys->npolys; ++i) {
            // Area 3 went in as 4; it comes back as 3 with the flag 1 << 3 = 8, the bit an area
            // mask has for it.
            const int area = polys->areas[i] - 1;  // back from Recast's ids to ours
            polys->areas[i] = static_cast<unsigned char>(std::max(area, 0));
            polys->flags[i] = static_cast<unsigned short>(1u << std::max(area, 0));
        }

        dtNavMeshCreateParams params{};
        params.verts = polys->verts;
        params.vertCount = polys->nverts;
        params.polys = polys->polys;
        params.polyAreas = polys->areas;
        params.polyFlags = polys->flags;
        params.polyCount = polys->npolys;
        params.nvp = polys->nvp;
        params.detailMeshes = detail->meshes;
        params.detailVerts = detail->verts;
        params.detailVertsCount = detail->nverts;
        params.detailTris = detail->tris;
        params.detailTriCount = detail->ntris;
        params.walkableHeight = s.agentHeight;
        params.walkableRadius = s.agentRadius;
        params.walkableClimb = s.agentMaxClimb;
        params.tileX = tx;
        params.tileY = ty;
        rcVcopy(params.bmin, polys->bmin);
        rcVcopy(params.bmax, polys->bmax);
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        unsigned char* data = nullptr;
        int size = 0;
        check(dtCreateNavMeshData(&params, &data, &size), "making the tile's data");
        return {data, size};
    }
};

}  // namespace

// Takes three points for each triangle. One point that is too far out drops the whole solid, and
// so does a NaN: it fails every comparison, which the negated test turns into a return.
void NavMeshGeometry::AddSolid(std::vector<glm::vec3> triangles) {
    if (triangles.empty()) return;
    Solid solid{std::move(triangles), glm::vec3(0), glm::vec3(0)};
    solid.min = solid.max = solid.triangles[0];
    for (const glm::vec3& p : solid.triangles) {
        // Recast turns coordinates into cell numbers before it clips; keep them where those fit.
        if (!(std::fabs(p.x) < 1e6f && std::fabs(p.y) < 1e6f && std::fabs(p.z) < 1e6f)) return;
        solid.min = glm::min(solid.min, p);
        solid.max = glm::max(solid.max, p);
    }
    solids.push_back(std::move(solid));
}

std::unique_ptr<NavMeshData> BuildNavMeshData(const NavMeshSettings& settings,
                                              const NavMeshGeometry& geometry) {
    validate(settings);
    // The ground, and the height of an agent above it: every tile shares this range.
    glm::vec3 bmin(std::numeric_limits<float>::max()), bmax(std::numeric_limits<float>::lowest());
    for (const Terrain* terrain : geometry.terrains) {
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        for (float height : terrain->Heights()) {
            if (!std::isfinite(height)) throw std::invalid_argument("a terrain's heights are not numbers");
            low = std::min(low, height);
            high = std::max(high, height);
        }
        const glm::vec3 corner = terrain->Position();
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y) || !std::isfinite(corner.z))
            throw std::invalid_argument("a terrain's place is not numbers");
        bmin = glm::min(bmin, corner + glm::vec3(0, low, 0));
        bmax = glm::max(bmax, corner + glm::vec3(terrain->Size(), high, terrain->Size()));
    }
    auto data = std::make_unique<NavMeshData>();
    data->settings = settings;
    for (const Terrain* terrain : geometry.terrains)
        data->terrains.emplace_back(const_cast<Terrain*>(terrain));
    // Without terrains the bounds still have their starting values, the minimum above the maximum.
    // They become 0 before the margins are added, and the result is a mesh without tiles.
    const bool empty = bmin.x > bmax.x;
    if (empty) bmin = bmax = glm::vec3(0);
    bmin.y -= 1;
    bmax.y += settings.agentHeight + 1;
    data->boundsMin = bmin;
    data->boundsMax = bmax;

    Bake bake(settings, geometry, bmin, bmax);
    const double cells = std::ceil((bmax.x - bmin.x) / bake.tileWorld),
                 rows = std::ceil((bmax.z - bmin.z) / bake.tileWorld);
    // Counted in doubles and checked before the conversion below, so that a huge extent cannot
    // overflow an int.
    if (cells * rows > static_cast<double>(1 << maxTileBits))
        throw std::invalid_argument("the navigation mesh would need more than 16384 tiles; make them larger");
    const int tilesX = std::max(1, static_cast<int>(cells)), tilesZ = std::max(1, static_cast<int>(rows));
    // The smallest power of two that holds the tiles: 10 by 7 tiles need 7 bits, as 128 is the
    // first to reach 70, which leaves 15 bits, or 32768 polygons a tile. The other 10 bits of a
    // 32-bit reference go to the salt, and Detour refuses a mesh that leaves it fewer.
    int tileBits = 0;
    while ((1 << tileBits) < tilesX * tilesZ)
        ++tileBits;
    const int maxPolys = 1 << (22 - tileBits);

    data->mesh = dtAllocNavMesh();
    data->query = dtAllocNavMeshQuery();
    data->crowd = dtAllocCrowd();
    if (!data->mesh || !data->query || !data->crowd)
        throw std::runtime_error("out of memory for the navigation mesh");
    dtNavMeshParams params{};
    rcVcopy(params.orig, &bmin.x);
    params.tileWidth = params.tileHeight = bake.tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = maxPolys;
    check(dtStatusSucceed(data->mesh->init(&params)), "setting up the mesh");
    if (!empty) {
        for (int tz = 0; tz < tilesZ; ++tz) {
            for (int tx = 0; tx < tilesX; ++tx) {
                auto [tile, size] = bake.Tile(tx, tz, maxPolys);
                if (!tile) continue;
                // The mesh takes over the tile's memory only when addTile succeeds; after a
                // failure it has to be freed here.
                if (dtStatusFailed(data->mesh->addTile(tile, size, DT_TILE_FREE_DATA, 0, nullptr))) {
                    dtFree(tile);
                    throw std::runtime_error("the navigation mesh bake failed adding a tile");
                }
                ++data->tiles;
                data->polygons += reinterpret_cast<const dtMeshHeader*>(tile)->polyCount;
            }
        }
    }
    check(dtStatusSucceed(data->query->init(data->mesh, queryNodes)), "setting up the queries");
    // The second value is the largest agent radius the crowd plans for. It is twice the baked
    // radius and at least 1 m, which leaves room for agents wider than the baked one.
    check(data->crowd->init(crowdCapacity, std::max(settings.agentRadius * 2, 1.0f), data->mesh),
          "setting up the crowd");
    // Changes four values of set 0, the one paramsFor names, and leaves the others as the crowd
    // set them.
    dtObstacleAvoidanceParams avoidance = *data->crowd->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    data->crowd->setObstacleAvoidanceParams(0, &avoidance);
    // Slot 0 admits all areas, which slotFor's fallback relies on. Its mask goes first into
    // filterMasks, so that it stands at the same index.
    data->crowd->getEditableFilter(0)->setIncludeFlags(AreaFlags(-1));
    data->filterMasks.push_back(-1);
    return data;
}

}  // namespace Engine::Detail
