/*
 * Holds the colliders' settings and turns them into Bullet shapes. A setter stores a changed value
 * and calls ShapeChanged, which tells the physics world through the proxy; BuildShape then fills a
 * ShapeBuild with the shape and, for the solid primitives, its volume. The proxy is the link to
 * the world and is null outside it, where a setter just stores its value. Box, sphere and capsule
 * apply the entity's scale themselves, while the terrain builds a triangle mesh from its grid and
 * ignores scale.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Entity.h"
#include "Engine/Physics/PhysicsInternal.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Values/Math.h"

namespace Engine {
namespace {

// The least half extent or radius in metres, so that a zero size or scale still gives a solid
// shape with some volume.
constexpr float smallest = 1e-4f;

float largest(glm::vec3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

}  // namespace

void Collider::Describe(Type<Collider>& type) {
    // The fields name the members themselves; the properties go through the setters, so a change
    // made that way reaches the world.
    type.Field("isTrigger", &Collider::_isTrigger)
        .Field("center", &Collider::_center)
        .Property("isTrigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property("center", &Collider::Center, &Collider::SetCenter);
}

Collider::~Collider() {
    // A collider leaves the world in Disabled; this is for one freed without its hooks.
    if (_proxy) _proxy->world->Remove(*this, false);
}

void Collider::Enabled() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::Disabled() {
    if (_proxy) _proxy->world->Remove(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == _isTrigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(glm::vec3 center) {
    if (center == _center) return;
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_proxy) _proxy->world->Changed(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The proxy can still point at a body that is no longer alive, so the flag is checked before
    // its rigidbody is handed out.
    if (!_proxy || !_proxy->body || !_proxy->body->alive) return nullptr;
    return _proxy->body->rigidbody;
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>()
        .Field("size", &BoxCollider::_size)
        .Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(glm::vec3 size) {
    if (size == _size) return;
    _size = size;
    ShapeChanged();
}

void BoxCollider::BuildShape(Detail::ShapeBuild& build, glm::vec3 scale) const {
    // Mirrored scales count by their size. A size of (2, 1, 0) at scale (1, -3, 1) gives half
    // extents of (1, 1.5, 0.0001).
    const glm::vec3 half = glm::max(glm::abs(_size * scale) * 0.5f, glm::vec3(smallest));
    // With the thinnest half extent at 0.05 the margin becomes 0.025; from 0.08 upwards it stays
    // at 0.04.
    auto box = std::make_unique<btBoxShape>(Detail::ToBullet(half));
    // The margin lies inside the box; a thin box needs a thin one.
    box->setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    build.volume = 8 * half.x * half.y * half.z;
    build.shape = std::move(box);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &SphereCollider::_radius)
        .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::BuildShape(Detail::ShapeBuild& build, glm::vec3 scale) const {
    // A ball stays a ball under uneven scale: radius 0.5 at scale (1, -3, 2) becomes 1.5.
    const float r = std::max(std::fabs(_radius) * largest(scale), smallest);
    build.volume = 4.0f / 3.0f * Pi * r * r * r;
    build.shape = std::make_unique<btSphereShape>(r);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction)
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight);
}

void CapsuleCollider::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (height == _height) return;
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Thrown before anything is stored, so a refused axis leaves the capsule as it was.
    if (axis < 0 || axis > 2) throw std::out_of_range("a capsule's direction is 0 (x), 1 (y) or 2 (z)");
    if (axis == _direction) return;
    _direction = axis;
    ShapeChanged();
}

void CapsuleCollider::BuildShape(Detail::ShapeBuild& build, glm::vec3 scale) const {
    // The direction field is bound to the member and bypasses the check in SetDirection, so a
    // value such as 7 can arrive here; it is taken as 2.
    const int axis = std::clamp(_direction, 0, 2);
    const glm::vec3 s = glm::abs(scale);
    // The two axes across the capsule, found by wrapping round: for y (1) they are z (2) and x
    // (0). The larger scale wins, which keeps the cross-section round.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = std::max(std::fabs(_radius) * across, smallest);
    // Bullet wants the distance between the centres of the end balls, not the full height. Height
    // 2 with radius 0.5 leaves 1; height 0.5 with the same radius would give -0.5, so it becomes 0
    // and the capsule is a ball 1 metre high.
    const float between = std::max(std::fabs(_height) * s[axis] - 2 * r, 0.0f);
    build.volume = Pi * r * r * between + 4.0f / 3.0f * Pi * r * r * r;
    if (axis == 0) {
        build.shape = std::make_unique<btCapsuleShapeX>(r, between);
    } else if (axis == 2) {
        build.shape = std::make_unique<btCapsuleShapeZ>(r, between);
    } else {
        build.shape = std::make_unique<btCapsuleShape>(r, between);
    }
}

void TerrainCollider::Describe(Type<TerrainCollider>& type) {
    type.Base<Collider>().Field("terrain", &TerrainCollider::_terrain);
}

Terrain* TerrainCollider::GetTerrain() const {
    // A terrain named outright comes before the one on this entity.
    if (Terrain* named = _terrain.Get()) return named;
    return GetEntity().GetComponent<Terrain>();
}

void TerrainCollider::SetTerrain(Terrain* terrain) {
    _terrain = terrain;
    ShapeChanged();
}

glm::vec3 TerrainCollider::Size() const {
    const Terrain* terrain = GetTerrain();
    if (!terrain) return glm::vec3(0);
    const std::vector<float>& heights = terrain->Heights();
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    // For an empty list both iterators are the end and must not be read, hence the test before
    // they are.
    return {terrain->Size(), heights.empty() ? 0 : *high - *low, terrain->Size()};
}

void TerrainCollider::BuildShape(Detail::ShapeBuild& build, glm::vec3 /*scale*/) const {
    const Terrain* terrain = GetTerrain();
    if (!terrain) {
        // An empty shape touches nothing, so a collider without a terrain still has a valid shape.
        build.shape = std::make_unique<btEmptyShape>();
        return;
    }
    // The triangles as the terrain draws them, from its entity's place (the grid's corner). Bullet's
    // own height field turns its diagonals the other way round, so a mesh it is.
    const std::vector<float>& heights = terrain->Heights();
    // A row of cells has one more point than cells: 2 cells a side make 9 points, 8 triangles and
    // 24 indices. The heights must hold a value for each point, row by row along z.
    const int cells = terrain->GridSize(), points = cells + 1;
    const float cell = terrain->CellSize();
    build.vertices.reserve(static_cast<size_t>(points) * points * 3);
    for (int j = 0; j < points; ++j) {
        for (int i = 0; i < points; ++i) {
            build.vertices.insert(build.vertices.end(),
                                  {static_cast<float>(i) * cell, heights[static_cast<size_t>(j) * points + i],
                                   static_cast<float>(j) * cell});
        }
    }
    build.indices.reserve(static_cast<size_t>(cells) * cells * 6);
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            // The cell's corners in order round it: a at (i, j), b one step along x, c opposite a,
            // d one step along z. With 3 points a row, cell (1, 0) has a = 1, b = 2, c = 5, d = 4.
            const int a = j * points + i, b = a + 1, c = a + points + 1, d = a + points;
            // As Terrain::BuildChunks: the diagonal from a to c in even cells, from b to d in odd ones.
            if (((i + j) & 1) == 0) {
                // Both splits wind their triangles so that the normals point up; keep that order
                // when changing either.
                build.indices.insert(build.indices.end(), {a, c, b, a, d, c});
            } else {
                build.indices.insert(build.indices.end(), {a, d, b, b, d, c});
            }
        }
    }
    // Bullet keeps pointers into these two vectors and copies nothing, so they must be complete by
    // now and must neither grow nor be freed while the mesh is in use. The strides are in bytes.
    build.mesh = std::make_unique<btTriangleIndexVertexArray>(
        cells * cells * 2, build.indices.data(), static_cast<int>(3 * sizeof(int)), points * points,
        build.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    // The shape refers to the mesh in turn, so the mesh has to outlive it.
    build.shape = std::make_unique<btBvhTriangleMeshShape>(build.mesh.get(), true);
}

}  // namespace Engine
