/*
 * Simulates colliders and rigid bodies with Bullet, and keeps a proxy record for each of them
 * while it is in the world. Adding, removing or changing one mostly sets flags; EnsureStructure
 * acts on them later, before a step or a query, first making collider shapes and then the body
 * compounds that hold them. A step takes poses from the entities, simulates, writes poses back,
 * gathers the touching pairs, compares them with those of the step before and sends the enter,
 * stay and exit hooks. Serial numbers given at entry order the pairs and the query results.
 * Proxies that leave are kept until the next step, since pairs and events hold plain pointers to
 * them.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Transform.h"
#include "Engine/Log/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/PhysicsInternal.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"

namespace Engine {

using Detail::BodyProxy;
using Detail::ColliderProxy;
using Detail::FromBullet;
using Detail::ObjectInfo;
using Detail::Pose;
using Detail::ShapeBuild;
using Detail::ToBullet;

namespace {

/// Solids this close count as touching (Bullet keeps points a little further apart).
constexpr float contactOffset = 0.01f;
/// Below these speeds, for two seconds, a body falls asleep.
constexpr float sleepLinear = 0.1f;
constexpr float sleepAngular = 0.1f;

// The collider with the lower serial must come first, so that a pair has one key whichever way
// round Bullet reports it. Serials 3 and 7 give 3 · 2^32 + 7 = 12884901895.
uint64_t pairKey(const ColliderProxy& a, const ColliderProxy& b) {
    return (static_cast<uint64_t>(a.serial) << 32) | b.serial;
}

Pose entityPose(const Entity& entity) {
    const Transform& t = entity.GetTransform();
    return {t.Position(), t.Rotation()};
}

btTransform toBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

// Null for an object without a user pointer; the filters below then refuse it.
ObjectInfo* infoOf(const btCollisionObject* object) {
    return object ? static_cast<ObjectInfo*>(object->getUserPointer()) : nullptr;
}

/// The collider of a Bullet object; for a body's compound, that of the child at `index`.
ColliderProxy* colliderOf(const btCollisionObject* object, int index) {
    ObjectInfo* info = infoOf(object);
    if (!info) return nullptr;
    // An object of its own has one collider, so the index, which may be a triangle's, is not
    // looked at.
    if (!info->compound) return info->collider;
    const auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
    // The ray and sweep callbacks pass -1 when Bullet gave no shape information.
    if (index < 0 || index >= compound->getNumChildShapes()) return nullptr;
    return static_cast<ColliderProxy*>(compound->getChildShape(index)->getUserPointer());
}

/// Bullet multiplies velocity by (1 - damping)^Δt each step; a drag divides it by 1 + drag·Δt.
float dampingFor(float drag, float step) {
    // Written as negations so that NaN is caught too; a step of zero would otherwise be divided by
    // below.
    if (!(drag > 0) || !(step > 0)) return 0;
    // With drag 1 and a step of 0.02 the damping is 1 - 1.02^-50, about 0.628. Bullet then
    // multiplies by 0.372^0.02, about 0.980, which is 1 / 1.02.
    return std::clamp(1.0f - std::pow(1.0f + step * drag, -1.0f / step), 0.0f, 1.0f);
}

// Equal but for rounding: within 0.00001 in position, and nearly the same turn. The absolute value
// is needed because q and -q are the same rotation.
bool near(const Pose& a, const Pose& b) {
    const glm::vec3 d = a.position - b.position;
    return glm::dot(d, d) < 1e-10f && std::fabs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-7f;
}

/// Which pairs of Bullet objects may meet: the layer matrix, and the rules that a trigger needs
/// a body on one side and that two solids need a dynamic body.
struct PairFilter : btOverlapFilterCallback {
    const uint32_t* layers = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const ObjectInfo* a = infoOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const ObjectInfo* b = infoOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return false;
        // Keeps a trigger from meeting the body it rides on, or another trigger on that body. Two
        // objects without a body get past this test, since null does not count as the same body.
        if (a->body && a->body == b->body) return false;
        // One lookup is enough because SetLayersCollide keeps the matrix symmetric.
        if (!(layers[a->layer] & (1u << b->layer))) return false;
        // A kinematic body is enough for a trigger, unlike for two solids.
        if (a->trigger || b->trigger) return a->body || b->body;
        // The kinematic flag is read when Bullet considers the pair, so a body whose flag changes
        // has to go through Refilter before the new answer counts.
        return (a->body && !a->body->kinematic) || (b->body && !b->body->kinematic);
    }
};

btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    // Pools grow past these on demand; smaller ones keep a world that is barely used small.
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

/// Which colliders a query sees.
struct QueryFilter {
    uint32_t mask = Physics::AllLayers;
    bool triggers = false;

    // Reads the entity's layer as it is now, not the copy in the proxy, so a layer changed since
    // the last step already counts for queries. The alive test comes first because the collider
    // pointer is followed after it.
    bool Accepts(const ColliderProxy* c) const {
        return c && c->alive && (triggers || !c->trigger) &&
               (mask & (1u << c->collider->GetEntity().Layer()));
    }
    // A first pass over whole objects. A compound is let through without a look at the mask, as
    // its children may be on different layers; the callbacks then test the collider of each hit
    // with Accepts.
    bool AcceptsObject(const btCollisionObject* object) const {
        const ObjectInfo* info = infoOf(object);
        if (!info) return false;
        if (info->trigger && !triggers) return false;
        return info->compound || Accepts(info->collider);
    }
};

RaycastHit makeHit(const ColliderProxy& c, glm::vec3 point, glm::vec3 normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = c.collider;
    hit.entity = &c.collider->GetEntity();
    // Null for a static collider, and also when the body has left the world.
    hit.rigidbody = c.body && c.body->alive ? c.body->rigidbody : nullptr;
    return hit;
}

// Collects ray hits in one of two ways. For the nearest hit, `found` holds at most one entry and
// each hit shortens the ray; with `all`, hits pile up and the ray keeps its length.
struct RayCallback : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    bool all = false;
    struct Found {
        ColliderProxy* collider;
        float fraction;
        glm::vec3 normal;
    };
    std::vector<Found> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound this index is the child's, which colliderOf turns into the collider; for
        // a terrain it is the triangle's.
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* c = colliderOf(result.m_collisionObject, index);
        // Bullet cuts the ray to the returned fraction. Returning the present one means that a
        // refused collider does not hide those behind it.
        if (!filter.Accepts(c)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        m_collisionObject = result.m_collisionObject;
        if (all) {
            // A collider may be added more than once, for instance through several triangles of a
            // terrain; RaycastAll keeps the nearest.
            found.push_back({c, result.m_hitFraction, FromBullet(normal)});
            return m_closestHitFraction;
        }
        if (found.empty() || result.m_hitFraction < found[0].fraction) {
            found.assign(1, {c, result.m_hitFraction, FromBullet(normal)});
        }
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
};

// Keeps the nearest hit of a swept shape. The fraction stays in the base class's
// m_closestHitFraction, and SphereCast reads it from there.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    ColliderProxy* collider = nullptr;
    glm::vec3 point{0}, normal{0};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* c = colliderOf(result.m_hitCollisionObject, index);
        // Passing over what the ball overlaps where it starts.
        if (!filter.Accepts(c) || !(result.m_hitFraction > 0)) return m_closestHitFraction;
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            collider = c;
            point = FromBullet(result.m_hitPointLocal);
            normal =
                FromBullet(normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal);
        }
        return result.m_hitFraction;
    }
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    QueryFilter filter;
    const btCollisionObject* probe = nullptr;
    std::vector<ColliderProxy*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // A positive distance is a gap: Bullet also reports points that are close but do not
        // touch.
        if (point.getDistance() > 0) return 0;
        // Bullet may hand over the two objects in either order, and the child index has to come
        // from the side that is not the probe.
        const bool probeFirst = wrap0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = probeFirst ? wrap1 : wrap0;
        // A collider's own shape leads to it; a triangle of a terrain does not.
        auto* c = static_cast<ColliderProxy*>(other->getCollisionShape()->getUserPointer());
        if (!c) c = colliderOf(other->getCollisionObject(), probeFirst ? index1 : index0);
        // A collider is added once for each contact point; OverlapSphere removes the repeats.
        if (filter.Accepts(c)) found.push_back(c);
        return 0;
    }
};

// Runs one hook and reports a std::exception from it against the component, so that the other
// receivers still get theirs and the step goes on.
template <class F>
void guarded(const char* what, Component& component, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Lifecycle::Report(what, &component, e);
    }
}

}  // namespace

// The state behind PhysicsWorld, which keeps Bullet's types out of its header. The Bullet parts
// are declared in the order they depend on one another, and the proxies after them, so that
// proxies are destroyed while the Bullet world still exists.
struct PhysicsWorld::Impl {
    explicit Impl(const TimeState& t) : time(t) {}

    // A reference, so a changed fixedDeltaTime is seen at the next step; the TimeState must
    // outlive the world.
    const TimeState& time;
    btDefaultCollisionConfiguration configuration{poolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;
    // Bit b of row a is set when layers a and b collide, and bit a of row b always agrees with it.
    uint32_t layers[32];
    glm::vec3 gravity{0, -9.81f, 0};
    /// The step length the bodies' damping was worked out for.
    float dampingStep = 0;

    // In the order they entered the world, which is the order of every loop and so of the results.
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    // Out of the world but maybe still named by events of this step; freed at the next.
    std::vector<std::unique_ptr<ColliderProxy>> retiredColliders;
    std::vector<std::unique_ptr<BodyProxy>> retiredBodies;
    // Shapes replaced while a compound may still point at them; freed once the compounds are made.
    std::vector<ShapeBuild> oldShapes;
    std::vector<std::unique_ptr<btCompoundShape>> oldCompounds;
    // Shared by colliders and bodies, and counted up before use, so the first one gets 1. A
    // collider that leaves and comes back gets a new serial, so its new pairs are not taken for
    // the old ones.
    uint32_t nextSerial = 0;
    // What EnsureStructure has to do: resolve or rebuild what is marked, look up the body of each
    // collider again, or filter all pairs again. A proxy's own mark has no effect until one of
    // these is set.
    bool structureDirty = false;
    bool bodiesChanged = false;
    bool layersChanged = false;

    // Two touching colliders. Events carry copies of this, so a hook may change `pairs` while a
    // list of events is being sent. The refs are checked before a collider is used, as a hook may
    // have destroyed it.
    struct Pair {
        uint64_t key;
        ColliderProxy* a;  // the one that entered the world first
        ColliderProxy* b;
        Ref<Collider> refA, refB;
        bool trigger;
        /// Each side was sent its Enter, so its Exit is due.
        bool toldA, toldB;
        uint32_t first, count;  // its points in `points`
        bool Told() const { return toldA || toldB; }
    };
    // The pairs that touched at the last step, sorted by key, as FindPair and Diff need. `touches`
    // is the next such list while it is being made.
    std::vector<Pair> pairs;
    std::vector<Pair> touches;
    struct Point {
        uint64_t key;
        // The place in Bullet's own order, which settles the order of points within one pair.
        uint32_t order;
        ColliderProxy* a;
        ColliderProxy* b;
        glm::vec3 point;
        glm::vec3 normal;  // from b towards a
        float separation;
        float impulse;
    };
    std::vector<Point> points;
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Pair pair;
    };
    std::vector<Event> events;
    /// One Collision for each depth of nested sending (exits sent from inside a hook).
    std::vector<std::unique_ptr<Collision>> collisions;
    // How many Deliver calls are running inside one another; it picks the entry in `collisions`.
    int depth = 0;
    bool stepping = false;
    uint64_t steps = 0;

    // A binary search, so `pairs` must be in key order. The pointer holds until `pairs` next
    // changes, which a hook can bring about.
    Pair* FindPair(uint64_t key) {
        auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                                   [](const Pair& p, uint64_t k) { return p.key < k; });
        return it != pairs.end() && it->key == key ? &*it : nullptr;
    }

    // Climbs from the entity to the root and takes the first body found, so a body on the entity
    // itself wins over one on a parent. A Rigidbody without a proxy is not in this world and is
    // passed over.
    BodyProxy* FindBody(const Entity& entity) const {
        for (const Entity* e = &entity; e; e = e->Parent()) {
            for (const auto& component : e->Components()) {
                if (component->IsDestroyed()) continue;
                if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->_proxy)
                    return body->_proxy;
            }
        }
        return nullptr;
    }

    // The world pose of a collider's shape. The centre is scaled, the shape's offset is added as
    // it is, and the sum is turned with the entity. At (10, 0, 0), unturned, with scale 2, centre
    // (1, 0, 0) and no offset, the shape lies at (12, 0, 0).
    Pose ShapePose(const ColliderProxy& c, const Pose& entity) const {
        const glm::vec3 local = c.collider->Center() * c.scale + c.shape.offset;
        return {entity.position + entity.rotation * local, entity.rotation};
    }

    // The shape's pose as seen from the body's entity, in world units, with the body's scale left
    // out. For a body at (5, 0, 0) and a centred collider on a child at (5, 2, 0), both unturned,
    // the result is (0, 2, 0).
    Pose InBody(const ColliderProxy& c, const Entity& bodyEntity, const Pose& bodyPose) const {
        const Entity& entity = c.collider->GetEntity();
        const glm::vec3 local = c.collider->Center() * c.scale + c.shape.offset;
        // On the body's own entity the turn is exactly none and no world position enters the sum,
        // so no rounding creeps in.
        if (&entity == &bodyEntity) return {local, glm::quat(1, 0, 0, 0)};
        const Pose pose = entityPose(entity);
        const glm::quat inverse = glm::conjugate(bodyPose.rotation);
        return {inverse * (pose.position + pose.rotation * local - bodyPose.position),
                glm::normalize(inverse * pose.rotation)};
    }

    void AddBodyToWorld(BodyProxy& b) {
        // The group and mask decide nothing here, because PairFilter takes the place of Bullet's
        // own group test.
        world.addRigidBody(b.body.get(), 1, -1);
        // Set after adding: Bullet gives added bodies the world's gravity otherwise.
        const bool falls = b.rigidbody->_useGravity && !b.kinematic;
        b.body->setGravity(falls ? ToBullet(gravity) : btVector3(0, 0, 0));
    }

    /// Out of the world and back: the pairs are found again through the filter.
    void Refilter(btCollisionObject& object) {
        // Bullet asks the filter when two boxes begin to overlap, so for objects that overlap
        // already a changed rule shows only after they are added again. A body goes through
        // AddBodyToWorld so that its gravity is set again too.
        if (auto* body = btRigidBody::upcast(&object)) {
            auto* proxy = static_cast<ObjectInfo*>(body->getUserPointer())->body;
            world.removeRigidBody(body);
            AddBodyToWorld(*proxy);
        } else {
            const int state = object.getActivationState();
            world.removeCollisionObject(&object);
            world.addCollisionObject(&object, 1, -1);
            object.forceActivationState(state);
        }
    }

    // Copies the settings of the Rigidbody to the Bullet body. It needs inertiaPerMass to be up to
    // date, and it does not look at pairs: a caller that changes the kinematic flag of a body in
    // the world must also refilter it.
    void ApplyBody(BodyProxy& b) {
        Rigidbody& rb = *b.rigidbody;
        btRigidBody& body = *b.body;
        b.kinematic = rb._isKinematic;
        // Starts from the present flags with the kinematic bit cleared, so the body can change in
        // either direction and its other flags stay.
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        // Gravity is set on each body by hand; without this flag, Bullet's own setGravity would
        // also pull bodies whose _useGravity is off.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (b.kinematic) {
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            // Bullet works out a kinematic body's velocity from its change of place only while it
            // is awake, so it must not fall asleep.
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            // The inertia grows with the mass: 0.4 for one kilogram becomes 2 for a mass of 5.
            body.setMassProps(rb._mass, ToBullet(b.inertiaPerMass * rb._mass));
            // A body that was kinematic still has this state, and Bullet's ordinary setter leaves
            // it in place, so it has to be forced for the body to be able to sleep again.
            if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
            body.activate(true);
        }
        body.updateInertiaTensor();
        const RigidbodyConstraints c = rb.Constraints();
        // Bullet multiplies motion along or about an axis by its factor, so 0 freezes the axis and
        // 1 leaves it free.
        auto free = [c](RigidbodyConstraints flag) { return Any(c & flag) ? 0.0f : 1.0f; };
        body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                       free(RigidbodyConstraints::FreezePositionY),
                                       free(RigidbodyConstraints::FreezePositionZ)));
        body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                        free(RigidbodyConstraints::FreezeRotationY),
                                        free(RigidbodyConstraints::FreezeRotationZ)));
        body.setDamping(dampingFor(rb._drag, time.fixedDeltaTime),
                        dampingFor(rb._angularDrag, time.fixedDeltaTime));
        const bool falls = rb._useGravity && !b.kinematic;
        body.setGravity(falls ? ToBullet(gravity) : btVector3(0, 0, 0));
    }

    /// Takes a collider's shape out of the world (its own object, or its place in a compound).
    void Detach(ColliderProxy& c) {
        if (c.object) {
            world.removeCollisionObject(c.object.get());
            c.object.reset();
        }
        // The compound still points at the shape until Rebuild runs, so the shape must be kept
        // alive until then: in oldShapes by Resolve, or in the retired proxy by Remove.
        if (c.inCompound && c.body && c.body->alive) {
            std::erase(c.body->solids, &c);
            c.body->dirty = true;
        }
        c.inCompound = false;
    }

    /// Makes the shape again and puts it where it belongs: in its body's compound, or in an object of
    /// its own.
    void Resolve(ColliderProxy& c) {
        Entity& entity = c.collider->GetEntity();
        // Has to come first, while the proxy still names its old body and object.
        Detach(c);
        // Not freed yet, because the old compound may hold a pointer to it.
        oldShapes.push_back(std::move(c.shape));
        c.shape = ShapeBuild();
        c.scale = entity.GetTransform().LossyScale();
        try {
            c.collider->BuildShape(c.shape, c.scale);
        } catch (const std::exception& e) {
            Lifecycle::Report("physics shape", c.collider, e);
            // Drops whatever a failed build left behind. The collider then gets the empty shape
            // below: it stays in the world but touches nothing, and the step goes on.
            c.shape = ShapeBuild();
        }
        if (!c.shape.shape) c.shape.shape = std::make_unique<btEmptyShape>();
        // This is how a hit on a child of a compound is led back to its collider, in colliderOf
        // and in OverlapCallback.
        c.shape.shape->setUserPointer(&c);
        c.trigger = c.collider->IsTrigger();
        c.parent = entity.Parent();
        c.layer = entity.Layer();
        c.body = FindBody(entity);
        c.bodyEntity = c.body ? &c.body->rigidbody->GetEntity() : nullptr;
        c.info = ObjectInfo{&c, c.body, false, c.trigger, c.layer};
        c.needsResolve = false;
        if (c.body && !c.trigger) {
            // Placed by serial, so the children of a compound keep the order of entry even when a
            // collider is resolved again later.
            auto at = std::lower_bound(
                c.body->solids.begin(), c.body->solids.end(), &c,
                [](const ColliderProxy* x, const ColliderProxy* y) { return x->serial < y->serial; });
            c.body->solids.insert(at, &c);
            c.body->dirty = true;
            c.inCompound = true;
            // Nothing is added to Bullet here: the dirty body takes the shape up in Rebuild, which
            // EnsureStructure runs after the colliders are resolved.
            return;
        }
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(c.shape.shape.get());
        object->setUserPointer(&c.info);
        // A trigger on a body moves with it, so Bullet must treat it as something that moves; what
        // has no body stands still.
        int flags = c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        // The overlap is still reported, but nothing is pushed apart.
        if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        c.synced = entityPose(entity);
        const btTransform placed = toBullet(ShapePose(c, c.synced));
        object->setWorldTransform(placed);
        object->setInterpolationWorldTransform(placed);
        world.addCollisionObject(object.get(), 1, -1);
        // Static ones sleep, as Bullet's own static bodies do; a trigger on a body keeps looking.
        object->forceActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        c.object = std::move(object);
    }

    /// Makes a body's compound from its solid colliders, with its centre of mass and inertia.
    void Rebuild(BodyProxy& b) {
        // The entity's pose counts here, not Bullet's, so the body ends up where its entity is.
        Entity& entity = b.rigidbody->GetEntity();
        const Pose pose = entityPose(entity);
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        glm::vec3 weighted(0), plain(0);
        float total = 0;
        for (ColliderProxy* c : b.solids) {
            // Kept as well as used: SyncPoses compares it with a fresh value to see whether a
            // child collider was moved.
            c->inBody = InBody(*c, entity, pose);
            weighted += c->shape.volume * c->inBody.position;
            plain += c->inBody.position;
            total += c->shape.volume;
        }
        glm::vec3 center(0);
        // The mean of the shape positions weighted by volume: volumes 1 and 3 at x = 0 and x = 4
        // give 12 / 4 = 3. If no shape has a volume, the plain mean is used, here 2. Without
        // solids the centre stays at the entity's origin.
        if (!b.solids.empty())
            center = total > 0 ? weighted / total : plain / static_cast<float>(b.solids.size());
        // Bullet takes a body's origin as its centre of mass, so the shapes are moved back by that
        // much.
        for (ColliderProxy* c : b.solids) {
            compound->addChildShape(
                btTransform(ToBullet(c->inBody.rotation), ToBullet(c->inBody.position - center)),
                c->shape.shape.get());
        }
        btVector3 inertia(0.4f, 0.4f, 0.4f);  // a ball of one metre across, for a body without shapes
        // A single unturned shape lies right at the centre of mass and its own inertia can be
        // used. For a compound Bullet works from the box around it, which is coarser.
        if (b.solids.size() == 1 && std::fabs(b.solids[0]->inBody.rotation.w) > 1 - 1e-6f) {
            b.solids[0]->shape.shape->calculateLocalInertia(1, inertia);
        } else if (!b.solids.empty()) {
            compound->calculateLocalInertia(1, inertia);
        }
        b.inertiaPerMass = FromBullet(inertia);
        // Taken out before the shape changes, since its box and pairs in the broadphase belong to
        // the old shape; AddBodyToWorld below puts it back.
        world.removeRigidBody(b.body.get());
        b.body->setCollisionShape(compound.get());
        // EnsureStructure frees the old compounds together with the old shapes, once the
        // rebuilding is done.
        oldCompounds.push_back(std::move(b.compound));
        b.compound = std::move(compound);
        b.centerOfMass = center;
        const btTransform placed = toBullet({pose.position + pose.rotation * center, pose.rotation});
        b.body->setWorldTransform(placed);
        b.body->setInterpolationWorldTransform(placed);
        // So that SyncPoses does not take this placing for a move by hand, which would place and
        // wake the body again.
        b.synced = pose;
        b.info.layer = entity.Layer();
        ApplyBody(b);
        AddBodyToWorld(b);
        b.dirty = false;
    }

    /// Colliders and bodies that entered, left or changed take their places.
    void EnsureStructure() {
        // Queries call this too, so it costs next to nothing when nothing has changed.
        if (!structureDirty && !bodiesChanged && !layersChanged) return;
        // A body that was added may now be nearer to a collider than the one it belonged to, so
        // colliders that are otherwise up to date are asked again.
        if (bodiesChanged) {
            for (auto& c : colliders) {
                if (!c->needsResolve && FindBody(c->collider->GetEntity()) != c->body) c->needsResolve = true;
            }
        }
        // Colliders go before bodies: Resolve fills the lists of solids and marks bodies dirty,
        // and Rebuild reads both.
        for (auto& c : colliders) {
            if (c->needsResolve) Resolve(*c);
        }
        for (auto& b : bodies) {
            if (b->dirty) Rebuild(*b);
        }
        // A solid inside a compound has no object of its own and is covered by its body.
        if (layersChanged) {
            for (auto& c : colliders) {
                if (c->object) Refilter(*c->object);
            }
            for (auto& b : bodies)
                Refilter(*b->body);
        }
        // By now each changed body has a new compound, so nothing points at the old shapes any
        // more.
        oldShapes.clear();
        oldCompounds.clear();
        structureDirty = bodiesChanged = layersChanged = false;
    }

    /// Notices what moved or changed by hand; with `moves`, also applies MovePosition and MoveRotation.
    void SyncPoses(bool moves) {
        for (auto& c : colliders) {
            const Entity& entity = c->collider->GetEntity();
            if (c->needsResolve) continue;
            // The scale is built into the shape, and a new parent may mean a new body, so neither
            // can be mended without making the shape again.
            if (entity.Parent() != c->parent || entity.GetTransform().LossyScale() != c->scale) {
                c->needsResolve = true;
                structureDirty = true;
                continue;
            }
            // A layer only affects the pairs, so the shape can stay. A solid in a compound has no
            // object to refilter; in Bullet it meets others on the layer of its body.
            if (entity.Layer() != c->layer) {
                c->layer = c->info.layer = entity.Layer();
                if (c->object) Refilter(*c->object);
            }
            // A collider on a child entity may have been moved against the body, which changes the
            // compound and its centre of mass. One on the body's own entity moves along with it.
            if (c->inCompound && c->bodyEntity.Get() != &entity) {
                const Pose bodyPose = entityPose(c->body->rigidbody->GetEntity());
                if (!near(InBody(*c, c->body->rigidbody->GetEntity(), bodyPose), c->inBody)) {
                    c->body->dirty = true;
                    structureDirty = true;
                }
            }
        }
        for (auto& b : bodies) {
            const int layer = b->rigidbody->GetEntity().Layer();
            // A dirty body is left out because Rebuild takes the new layer and adds the body again
            // anyway.
            if (layer != b->info.layer && !b->dirty) {
                b->info.layer = layer;
                Refilter(*b->body);
            }
        }
        // Before the poses below, since they use the centre of mass that Rebuild works out.
        EnsureStructure();
        // The damping values hold for one step length, so a new length means new values for all
        // bodies.
        if (time.fixedDeltaTime != dampingStep) {
            dampingStep = time.fixedDeltaTime;
            for (auto& b : bodies) {
                b->body->setDamping(dampingFor(b->rigidbody->_drag, dampingStep),
                                    dampingFor(b->rigidbody->_angularDrag, dampingStep));
            }
        }
        for (auto& b : bodies) {
            btRigidBody& body = *b->body;
            const Pose now = entityPose(b->rigidbody->GetEntity());
            // From the entity's pose to Bullet's, which is that of the centre of mass. WriteBack
            // goes the other way.
            auto placed = [&](const Pose& pose) {
                return toBullet({pose.position + pose.rotation * b->centerOfMass, pose.rotation});
            };
            // SyncTransforms calls this without `moves`, so a requested move stays pending until
            // the next step.
            if (moves && (b->movePosition || b->moveRotation)) {
                // Whichever half was not asked for is filled in from where the entity is now.
                b->target = {b->movePosition ? b->target.position : now.position,
                             b->moveRotation ? b->target.rotation : now.rotation};
                b->movePosition = b->moveRotation = false;
                b->moved = true;
                // A kinematic body travels there during the step (Bullet takes the velocity from the
                // difference); a dynamic one jumps.
                body.setWorldTransform(placed(b->target));
                if (!b->kinematic) {
                    body.setInterpolationWorldTransform(placed(b->target));
                    body.activate(true);
                }
            } else if (!(now == b->synced)) {
                // The entity was moved by hand, so the body jumps. Setting both transforms keeps
                // Bullet from reading a velocity out of the jump.
                body.setWorldTransform(placed(now));
                body.setInterpolationWorldTransform(placed(now));
                if (!b->kinematic) body.activate(true);
                // Queries go by this box, and SyncTransforms has no step after it that would bring
                // it up to date.
                world.updateSingleAabb(&body);
                // From here on this is the known pose, so the same move is not applied twice.
                b->synced = now;
            }
            // Taken before the solver changes it: Fill needs the speed at which two colliders met,
            // not the one after the bounce.
            b->velocityBefore = FromBullet(body.getLinearVelocity());
        }
        for (auto& c : colliders) {
            if (!c->object) continue;
            const Pose now = entityPose(c->collider->GetEntity());
            // Not moved since the last time. A static collider that was stirred has had its one
            // step awake and goes back to sleep.
            if (now == c->synced) {
                if (c->stirred && !c->body) c->object->forceActivationState(ISLAND_SLEEPING);
                c->stirred = false;
                continue;
            }
            c->synced = now;
            const btTransform placed = toBullet(ShapePose(*c, now));
            c->object->setWorldTransform(placed);
            c->object->setInterpolationWorldTransform(placed);
            world.updateSingleAabb(c->object.get());
            if (!c->body) Stir(*c);
        }
    }

    /// A static collider moved: Bullet would leave the sleeping bodies it touched (and its contacts
    /// with them) as they were, so they wake, and it looks again for a step.
    void Stir(ColliderProxy& c) {
        c.stirred = true;
        c.object->forceActivationState(ACTIVE_TAG);
        // These are the pairs of the last step, so it wakes the bodies the collider was touching
        // before it moved.
        for (const Pair& pair : pairs) {
            if (pair.a != &c && pair.b != &c) continue;
            ColliderProxy& other = pair.a == &c ? *pair.b : *pair.a;
            if (other.body && other.body->alive) other.body->body->activate(true);
        }
    }

    /// Bodies place their entities.
    void WriteBack() {
        // Runs before the hooks are sent, so they see the entities where the step has put them.
        for (auto& b : bodies) {
            btRigidBody& body = *b->body;
            Transform& transform = b->rigidbody->GetTransform();
            if (b->kinematic || b->moved) {
                if (b->moved && b->kinematic) {
                    // The entity gets the exact target, not a value that went through the centre
                    // of mass and back.
                    transform.SetPosition(b->target.position);
                    transform.SetRotation(b->target.rotation);
                    b->synced = entityPose(b->rigidbody->GetEntity());
                }
                b->moved = false;
                // A kinematic body is led by its entity, so apart from a requested move there is
                // nothing to write. A dynamic one that jumped goes on to the ordinary path below.
                if (b->kinematic) continue;
            }
            // A sleeping body does not move, so its transform is left untouched.
            if (!body.isActive()) continue;
            const btTransform& placed = body.getWorldTransform();
            const glm::quat rotation = FromBullet(placed.getRotation());
            // The centre of mass is taken off again: with the centre at (0, 1, 0), no turn and
            // Bullet's origin at (0, 5, 0), the entity goes to (0, 4, 0).
            transform.SetPosition(FromBullet(placed.getOrigin()) - rotation * b->centerOfMass);
            transform.SetRotation(rotation);
            // Read back rather than copied, as the transform may return a slightly different value
            // than was set; otherwise the exact comparison in SyncPoses could see a move by hand.
            b->synced = entityPose(b->rigidbody->GetEntity());
        }
    }

    /// The pairs that touch after the step, each with its points, in key order.
    void Gather() {
        // Bullet may keep several manifolds for one pair of objects, and a compound mixes several
        // colliders in one object. So single points are collected first and grouped by pair of
        // colliders afterwards.
        points.clear();
        touches.clear();
        uint32_t order = 0;
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            const int count = manifold->getNumContacts();
            for (int j = 0; j < count; ++j) {
                const btManifoldPoint& p = manifold->getContactPoint(j);
                ColliderProxy* c0 = colliderOf(manifold->getBody0(), p.m_index0);
                ColliderProxy* c1 = colliderOf(manifold->getBody1(), p.m_index1);
                // Points of objects without a collider, and of colliders that have left, are
                // dropped.
                if (!c0 || !c1 || c0 == c1 || !c0->alive || !c1->alive) continue;
                const bool trigger = c0->trigger || c1->trigger;
                // Triggers have to overlap or just touch, while solids may be up to contactOffset
                // apart: a gap of 0.005 counts between solids but not with a trigger.
                if (p.getDistance() > (trigger ? 0 : contactOffset)) continue;
                // The lower serial becomes `a`, as pairKey needs; the normal is turned round with
                // the swap so that it still points from b to a.
                const bool swapped = c0->serial > c1->serial;
                ColliderProxy& a = swapped ? *c1 : *c0;
                ColliderProxy& b = swapped ? *c0 : *c1;
                // Bullet's normal on body 1 points towards body 0.
                const glm::vec3 normal = FromBullet(p.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
                // Halfway between the two surfaces, which may be a little apart or sunk into each
                // other.
                const glm::vec3 middle =
                    (FromBullet(p.getPositionWorldOnA()) + FromBullet(p.getPositionWorldOnB())) * 0.5f;
                points.push_back(
                    {pairKey(a, b), order++, &a, &b, middle, normal, p.getDistance(), p.getAppliedImpulse()});
            }
        }
        // std::sort may shuffle equal elements, so the order number is compared too; the same
        // contacts then give the same list.
        std::sort(points.begin(), points.end(), [](const Point& x, const Point& y) {
            return x.key != y.key ? x.key < y.key : x.order < y.order;
        });
        // Each run of equal keys becomes one pair. For keys 5, 5, 8 the pairs get first 0 with
        // count 2, and first 2 with count 1.
        for (uint32_t k = 0; k < points.size();) {
            const Point& first = points[k];
            uint32_t end = k;
            while (end < points.size() && points[end].key == first.key)
                ++end;
            touches.push_back({first.key, first.a, first.b, first.a->ref, first.b->ref,
                               first.a->trigger || first.b->trigger, false, false, k, end - k});
            k = end;
        }
    }

    /// Enter for the new pairs, Stay for those that go on, Exit for those that ended.
    void Diff() {
        // Walks two lists sorted by key side by side. If pairs 1 and 2 touched before, and both
        // sides know, and now 2 and 3 touch, the events are Exit 1, Stay 2, Enter 3.
        events.clear();
        size_t i = 0, j = 0;
        while (i < pairs.size() || j < touches.size()) {
            if (j == touches.size() || (i < pairs.size() && pairs[i].key < touches[j].key)) {
                // A pair whose Enter reached neither side ends without an Exit.
                if (pairs[i].Told()) events.push_back({Kind::Exit, pairs[i]});
                ++i;
            } else if (i == pairs.size() || touches[j].key < pairs[i].key) {
                events.push_back({Kind::Enter, touches[j]});
                ++j;
            } else {
                // The same pair goes on, so what each side was told is carried over. If it changed
                // between trigger and solid, the old kind gets its Exit and the new kind an Enter.
                // If neither side was told, it enters again.
                if (pairs[i].trigger == touches[j].trigger && pairs[i].Told()) {
                    touches[j].toldA = pairs[i].toldA;
                    touches[j].toldB = pairs[i].toldB;
                    events.push_back({Kind::Stay, touches[j]});
                } else {
                    if (pairs[i].Told()) events.push_back({Kind::Exit, pairs[i]});
                    events.push_back({Kind::Enter, touches[j]});
                }
                ++i;
                ++j;
            }
        }
        // Done before anything is sent, so FindPair already looks among the pairs of this step.
        pairs.swap(touches);
        touches.clear();
    }

    void Send(const std::vector<Event>& list) {
        for (const Event& event : list) {
            for (const bool sideA : {true, false}) {
                if (event.kind == Kind::Exit) {
                    // An ended pair is no longer in `pairs`, so the flags come from the event's
                    // own copy.
                    if (!(sideA ? event.pair.toldA : event.pair.toldB)) continue;
                } else {
                    // Looked up again each time: a hook may have ended the pair.
                    Pair* pair = FindPair(event.pair.key);
                    if (!pair) break;
                    bool& told = sideA ? pair->toldA : pair->toldB;
                    // A side that got no Enter gets no Stay either.
                    if (event.kind == Kind::Stay && !told) continue;
                    // Set before the hook runs: if the hook removes one of the colliders,
                    // SendExits finds the flag and this side still gets its Exit. The pointer to
                    // the pair must not be used after that.
                    told = true;
                }
                // The pair is over, so the second side is not told of it any more.
                if (!Deliver(event, sideA)) break;
            }
        }
    }

    /// Tells one side's entities; false when the pair ended or a collider went while it did.
    bool Deliver(const Event& event, bool sideA) {
        const Pair& pair = event.pair;
        const Ref<Collider>& selfRef = sideA ? pair.refA : pair.refB;
        const Ref<Collider>& otherRef = sideA ? pair.refB : pair.refA;
        ColliderProxy& self = sideA ? *pair.a : *pair.b;
        ColliderProxy& other = sideA ? *pair.b : *pair.a;
        auto valid = [&] {
            // An ended pair cannot be looked up any more, so for an Exit it is enough that both
            // colliders still exist.
            return selfRef.Get() && otherRef.Get() && (event.kind == Kind::Exit || FindPair(pair.key));
        };
        if (!valid()) return false;
        Collider& selfCollider = *selfRef.Get();
        Collider& otherCollider = *otherRef.Get();
        Collision* collision = nullptr;
        if (!pair.trigger) {
            // Entries are held by pointer, so adding one for a deeper level does not move the
            // Collision that an outer hook is still reading.
            if (collisions.size() <= static_cast<size_t>(depth))
                collisions.push_back(std::make_unique<Collision>());
            collision = collisions[depth].get();
            Fill(*collision, event, sideA, self, other, selfCollider, otherCollider);
        }
        ++depth;
        // Takes the depth back on each way out, an early return or an exception included.
        struct Leave {
            int& d;
            ~Leave() { --d; }
        } leave{depth};
        // The collider's own entity is told first, then that of its body. If they are the same,
        // the second is cleared so that hooks do not run twice.
        Ref<Entity> receivers[2] = {&selfCollider.GetEntity(), self.bodyEntity};
        if (receivers[1] == receivers[0]) receivers[1] = Ref<Entity>();
        for (const Ref<Entity>& receiver : receivers) {
            // The entity and the number of components are looked up again each round, as a hook
            // may add components or destroy the entity.
            for (size_t i = 0;; ++i) {
                Entity* entity = receiver.Get();
                if (!entity || i >= entity->Components().size()) break;
                Component* component = entity->Components()[i].get();
                if (!component || !component->IsActiveAndEnabled()) continue;
                Call(*component, event.kind, collision, otherCollider);
                // A hook may have removed a collider, and the remaining components must then not
                // be called with it.
                if (!valid()) return false;
            }
        }
        return true;
    }

    // Picks the hook by kind; a null collision marks a trigger pair, whose hooks get the other
    // collider alone.
    void Call(Component& component, Kind kind, const Collision* collision, Collider& other) {
        if (!collision) {
            switch (kind) {
                case Kind::Enter:
                    guarded("TriggerEnter", component, [&] { component.TriggerEnter(other); });
                    break;
                case Kind::Stay:
                    guarded("TriggerStay", component, [&] { component.TriggerStay(other); });
                    break;
                case Kind::Exit:
                    guarded("TriggerExit", component, [&] { component.TriggerExit(other); });
                    break;
            }
            return;
        }
        switch (kind) {
            case Kind::Enter:
                guarded("CollisionEnter", component, [&] { component.CollisionEnter(*collision); });
                break;
            case Kind::Stay:
                guarded("CollisionStay", component, [&] { component.CollisionStay(*collision); });
                break;
            case Kind::Exit:
                guarded("CollisionExit", component, [&] { component.CollisionExit(*collision); });
                break;
        }
    }

    // The velocity of the body's centre of mass, without what its spin adds at the contact.
    // Without a body in the world it is zero.
    static glm::vec3 VelocityOf(const ColliderProxy& c, bool before) {
        if (!c.body || !c.body->alive) return glm::vec3(0);
        return before ? c.body->velocityBefore : FromBullet(c.body->body->getLinearVelocity());
    }

    // Describes the contact as the receiving side sees it. The Collision is used again for later
    // events, so each field is set anew and the old contacts are cleared.
    void Fill(Collision& collision, const Event& event, bool sideA, const ColliderProxy& self,
              const ColliderProxy& other, Collider& selfCollider, Collider& otherCollider) const {
        collision._collider = &otherCollider;
        collision._thisCollider = &selfCollider;
        collision._rigidbody = other.body && other.body->alive ? other.body->rigidbody : nullptr;
        collision._contacts.clear();
        glm::vec3 normals(0), impulse(0);
        // The points of an ended pair have been overwritten or were not kept, so an Exit has no
        // contacts, and its normal and impulse are zero.
        if (event.kind != Kind::Exit) {
            for (uint32_t k = event.pair.first; k < event.pair.first + event.pair.count; ++k) {
                const Point& p = points[k];
                // Stored from b towards a, so after this it points from the other collider to the
                // receiver on both sides.
                const glm::vec3 normal = sideA ? p.normal : -p.normal;
                collision._contacts.push_back(
                    {p.point, normal, p.separation, p.impulse, &selfCollider, &otherCollider});
                normals += normal;
                impulse += normal * p.impulse;
            }
        }
        // The mean direction of the normals. Opposite normals can cancel out, and the zero sum is
        // then kept rather than divided by its length.
        const float length = glm::length(normals);
        collision._normal = length > 0 ? normals / length : glm::vec3(0);
        collision._impulse = impulse;
        const bool before = event.kind != Kind::Exit;
        // How the other moves as seen from the receiver. For a receiver that falls at (0, -5, 0)
        // onto a static collider it is (0, 5, 0).
        collision._relativeVelocity = VelocityOf(other, before) - VelocityOf(self, before);
    }

    /// The exits of a collider that left the world, at once.
    void SendExits(ColliderProxy& gone) {
        // The pairs are taken out first and the exits sent afterwards, since a hook may remove
        // more colliders and so change `pairs`. Erasing one by one keeps the key order.
        std::vector<Event> exits;
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->a != &gone && it->b != &gone) {
                ++it;
                continue;
            }
            if (it->Told()) exits.push_back({Kind::Exit, *it});
            it = pairs.erase(it);
        }
        Send(exits);
    }
};

PhysicsWorld::PhysicsWorld(const TimeState& time) : _impl(std::make_unique<Impl>(time)) {
    Impl& w = *_impl;
    // All bits set: at first each layer collides with all others and with itself.
    std::fill(std::begin(w.layers), std::end(w.layers), ~0u);
    // The filter reads the matrix itself, so a change there counts for new pairs at once.
    w.filter.layers = w.layers;
    w.world.getPairCache()->setOverlapFilterCallback(&w.filter);
    w.world.setGravity(ToBullet(w.gravity));
    // Static objects are placed by hand when they move; Bullet need not look at them every step.
    w.world.setForceUpdateAllAabbs(false);
    w.dampingStep = time.fixedDeltaTime;
}

// Colliders and rigidbodies may live longer than the world; with a null proxy, a later Remove or
// Changed returns at once. No exits are sent here.
PhysicsWorld::~PhysicsWorld() {
    Impl& w = *_impl;
    for (auto& c : w.colliders) {
        c->collider->_proxy = nullptr;
        if (c->object) w.world.removeCollisionObject(c->object.get());
    }
    for (auto& b : w.bodies) {
        b->rigidbody->_proxy = nullptr;
        w.world.removeRigidBody(b->body.get());
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    return Runtime::Current().GetPhysics();
}

// Adding twice does nothing. The collider has no shape in Bullet yet: it gets one at the next
// query or step, with the settings it has by then.
void PhysicsWorld::Add(Collider& collider) {
    if (collider._proxy) return;
    Impl& w = *_impl;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->world = this;
    proxy->collider = &collider;
    proxy->ref = &collider;
    proxy->serial = ++w.nextSerial;
    collider._proxy = proxy.get();
    w.colliders.push_back(std::move(proxy));
    w.structureDirty = true;
}

void PhysicsWorld::Remove(Collider& collider, bool sendExits) {
    ColliderProxy* proxy = collider._proxy;
    if (!proxy) return;
    Impl& w = *_impl;
    // Cleared before any hook runs, so removing the same collider again from inside an exit hook
    // does nothing.
    collider._proxy = nullptr;
    proxy->alive = false;
    w.Detach(*proxy);
    auto it = std::find_if(w.colliders.begin(), w.colliders.end(),
                           [proxy](const auto& c) { return c.get() == proxy; });
    // Moved, not destroyed, because events still being sent may point to it. Step frees it after
    // the compounds have let go of its shape.
    w.retiredColliders.push_back(std::move(*it));
    w.colliders.erase(it);
    w.structureDirty = true;
    if (sendExits) {
        w.SendExits(*proxy);
    } else {
        // Dropped without a word, as `pairs` must not keep a pointer to a proxy that will be
        // freed.
        std::erase_if(w.pairs, [proxy](const Impl::Pair& p) { return p.a == proxy || p.b == proxy; });
    }
}

void PhysicsWorld::Changed(Collider& collider) {
    if (!collider._proxy) return;
    collider._proxy->needsResolve = true;
    _impl->structureDirty = true;
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    if (rigidbody._proxy) return;
    Impl& w = *_impl;
    auto proxy = std::make_unique<BodyProxy>();
    BodyProxy& b = *proxy;
    b.world = this;
    b.rigidbody = &rigidbody;
    b.ref = &rigidbody;
    b.serial = ++w.nextSerial;
    // Empty for now, because Bullet needs a shape. A new proxy is dirty, so Rebuild puts in the
    // real one.
    b.compound = std::make_unique<btCompoundShape>();
    b.kinematic = rigidbody._isKinematic;
    b.synced = entityPose(rigidbody.GetEntity());
    btRigidBody::btRigidBodyConstructionInfo info(b.kinematic ? 0 : rigidbody._mass, nullptr,
                                                  b.compound.get(),
                                                  ToBullet(b.inertiaPerMass * rigidbody._mass));
    info.m_startWorldTransform = toBullet(b.synced);
    info.m_linearSleepingThreshold = sleepLinear;
    info.m_angularSleepingThreshold = sleepAngular;
    b.body = std::make_unique<btRigidBody>(info);
    b.info = ObjectInfo{nullptr, &b, true, false, rigidbody.GetEntity().Layer()};
    b.body->setUserPointer(&b.info);
    w.ApplyBody(b);
    if (!b.kinematic) {
        // The velocity the Rigidbody kept while it was out of the world; the factor takes away
        // motion along frozen axes.
        b.body->setLinearVelocity(ToBullet(rigidbody._velocity) * b.body->getLinearFactor());
        b.body->setAngularVelocity(ToBullet(rigidbody._angularVelocity) * b.body->getAngularFactor());
    }
    w.AddBodyToWorld(b);
    rigidbody._proxy = proxy.get();
    w.bodies.push_back(std::move(proxy));
    // Colliders on this entity and below it may now belong to this body, and EnsureStructure looks
    // for them.
    w.bodiesChanged = true;
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    BodyProxy* proxy = rigidbody._proxy;
    if (!proxy) return;
    Impl& w = *_impl;
    // Saved so that a Rigidbody that enters again carries on at the speed it had.
    rigidbody._velocity = FromBullet(proxy->body->getLinearVelocity());
    rigidbody._angularVelocity = FromBullet(proxy->body->getAngularVelocity());
    rigidbody._proxy = nullptr;
    proxy->alive = false;
    w.world.removeRigidBody(proxy->body.get());
    // Cut loose here, so that Detach does not touch the body's list later. bodyEntity stays as it
    // is, for exits that are still due.
    for (auto& c : w.colliders) {
        if (c->body != proxy) continue;
        c->inCompound = false;
        c->body = nullptr;
        c->needsResolve = true;
    }
    auto it =
        std::find_if(w.bodies.begin(), w.bodies.end(), [proxy](const auto& b) { return b.get() == proxy; });
    // A trigger's own object still points to this proxy until it is resolved again, so it has to
    // live on until then.
    w.retiredBodies.push_back(std::move(*it));
    w.bodies.erase(it);
    w.bodiesChanged = true;
}

void PhysicsWorld::Changed(Rigidbody& rigidbody) {
    BodyProxy* proxy = rigidbody._proxy;
    if (!proxy) return;
    Impl& w = *_impl;
    // Compared before ApplyBody, which overwrites the proxy's flag.
    const bool refilter = proxy->kinematic != rigidbody._isKinematic;
    w.ApplyBody(*proxy);
    if (refilter) w.Refilter(*proxy->body);
}

void PhysicsWorld::Step() {
    Impl& w = *_impl;
    if (w.stepping) {
        // Hooks run inside a step, and a second step from there would replace the pairs and points
        // that are being sent.
        Log::Error("the physics world cannot step from inside its own contact or trigger hooks");
        return;
    }
    const float step = w.time.fixedDeltaTime;
    if (!(step > 0)) return;
    w.stepping = true;
    // Clears the flag on each way out, so an exception does not leave the world unable to step.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{w.stepping};
    // Must come before the retired proxies are freed, as it rebuilds the compounds that may still
    // use their shapes.
    w.SyncPoses(true);
    // Nothing names what left the world before this step any more.
    w.retiredColliders.clear();
    w.retiredBodies.clear();
    // With 0 substeps Bullet advances exactly once by the given time, instead of saving up time
    // and splitting it.
    w.world.stepSimulation(step, 0, step);
    ++w.steps;
    w.WriteBack();
    w.Gather();
    w.Diff();
    // Moved out so that the list being walked belongs to this call alone, and given back
    // afterwards to use its memory again.
    std::vector<Impl::Event> events = std::move(w.events);
    w.Send(events);
    w.events = std::move(events);
}

void PhysicsWorld::SyncTransforms() {
    _impl->SyncPoses(false);
}

glm::vec3 PhysicsWorld::Gravity() const {
    return _impl->gravity;
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
    Impl& w = *_impl;
    w.gravity = gravity;
    w.world.setGravity(ToBullet(gravity));
    for (auto& b : w.bodies) {
        const bool falls = b->rigidbody->_useGravity && !b->kinematic;
        b->body->setGravity(falls ? ToBullet(gravity) : btVector3(0, 0, 0));
        // A sleeping body would not notice the new pull until something else woke it.
        if (falls) b->body->activate(true);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    // Checked before the shift, which is undefined for 32 and above.
    if (a < 0 || a > 31 || b < 0 || b > 31) throw std::out_of_range("layers are 0 to 31");
    return (_impl->layers[a] >> b) & 1u;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) throw std::out_of_range("layers are 0 to 31");
    Impl& w = *_impl;
    // Saves filtering the whole world again when nothing changes.
    if (LayersCollide(a, b) == collide) return;
    if (collide) {
        // Both rows are changed so that the matrix stays symmetric: for layers 3 and 5, bit 5 of
        // row 3 and bit 3 of row 5.
        w.layers[a] |= 1u << b;
        w.layers[b] |= 1u << a;
    } else {
        w.layers[a] &= ~(1u << b);
        w.layers[b] &= ~(1u << a);
    }
    // Pairs that overlap already are filtered again at the next step or query, in EnsureStructure.
    w.layersChanged = true;
}

namespace {

// A query line as Bullet wants it, from end to end, and as the caller gave it. Bullet answers in
// fractions of the line, and `length` turns these into distances.
struct Ray {
    btVector3 from, to;
    glm::vec3 origin, direction;
    float length;
};

std::optional<Ray> rayOf(glm::vec3 origin, glm::vec3 direction, float maxDistance) {
    const float size = glm::length(direction);
    // No ray for a direction without length or a distance that is not positive; the negated tests
    // refuse NaN as well.
    if (!(size > 0) || !(maxDistance > 0)) return std::nullopt;
    Ray ray;
    ray.origin = origin;
    ray.direction = direction / size;
    // An infinite distance would give an end point that cannot be used. From the origin, direction
    // (0, 0, 2) with distance 5 ends at (0, 0, 5).
    ray.length = std::min(maxDistance, Physics::MaxQueryDistance);
    ray.from = ToBullet(origin);
    ray.to = ToBullet(origin + ray.direction * ray.length);
    return ray;
}

RaycastHit rayHit(const Ray& ray, const ColliderProxy& c, float fraction, glm::vec3 normal) {
    // A fraction of 0.25 on a ray 20 long is a distance of 5.
    const float distance = fraction * ray.length;
    const float size = glm::length(normal);
    // A normal without length is replaced by one that looks straight back along the ray; one that
    // points along the ray, as on the back of a surface, is turned round below.
    normal = size > 0 ? normal / size : -ray.direction;
    if (glm::dot(normal, ray.direction) > 0) normal = -normal;
    return makeHit(c, ray.origin + ray.direction * distance, normal, distance);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                uint32_t layerMask, bool hitTriggers) {
    const std::optional<Ray> ray = rayOf(origin, direction, maxDistance);
    if (!ray) return std::nullopt;
    Impl& w = *_impl;
    // Brings in colliders that entered or changed, but does not look at transforms moved by hand;
    // that takes SyncTransforms or a step.
    w.EnsureStructure();
    RayCallback callback;
    callback.filter = {layerMask, hitTriggers};
    w.world.rayTest(ray->from, ray->to, callback);
    if (callback.found.empty()) return std::nullopt;
    const auto& hit = callback.found[0];
    return rayHit(*ray, *hit.collider, hit.fraction, hit.normal);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 uint32_t layerMask, bool hitTriggers) {
    const std::optional<Ray> ray = rayOf(origin, direction, maxDistance);
    if (!ray) return {};
    Impl& w = *_impl;
    w.EnsureStructure();
    RayCallback callback;
    callback.filter = {layerMask, hitTriggers};
    callback.all = true;
    w.world.rayTest(ray->from, ray->to, callback);
    // The nearest hit of each collider, nearest first (ties in the order they entered the world).
    std::sort(callback.found.begin(), callback.found.end(), [](const auto& x, const auto& y) {
        return x.collider->serial != y.collider->serial ? x.collider->serial < y.collider->serial
                                                        : x.fraction < y.fraction;
    });
    std::vector<RaycastHit> hits;
    for (size_t i = 0; i < callback.found.size(); ++i) {
        if (i > 0 && callback.found[i].collider == callback.found[i - 1].collider) continue;
        const auto& found = callback.found[i];
        hits.push_back(rayHit(*ray, *found.collider, found.fraction, found.normal));
    }
    // A stable sort, since equal distances must keep the serial order made above.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return hits;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                   float maxDistance, uint32_t layerMask, bool hitTriggers) {
    const std::optional<Ray> ray = rayOf(origin, direction, maxDistance);
    if (!ray || !(radius > 0)) return std::nullopt;
    Impl& w = *_impl;
    w.EnsureStructure();
    btSphereShape ball(radius);
    SweepCallback callback;
    callback.filter = {layerMask, hitTriggers};
    const btQuaternion still(0, 0, 0, 1);
    w.world.convexSweepTest(&ball, btTransform(still, ray->from), btTransform(still, ray->to), callback, 0);
    if (!callback.collider) return std::nullopt;
    // The fraction is that of the ball's path, so the distance is how far its centre went.
    RaycastHit hit = rayHit(*ray, *callback.collider, callback.m_closestHitFraction, callback.normal);
    // The contact lies on the surface and not on the path of the centre, so the point that rayHit
    // worked out is replaced.
    hit.point = callback.point;
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                                   bool hitTriggers) {
    if (!(radius > 0)) return {};
    Impl& w = *_impl;
    w.EnsureStructure();
    btSphereShape ball(radius);
    // Only lent to contactTest and not added to the world, so it makes no pairs and needs no
    // removal.
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), ToBullet(center)));
    OverlapCallback callback;
    callback.filter = {layerMask, hitTriggers};
    callback.probe = &probe;
    w.world.contactTest(&probe, callback);
    // Sorting by serial gives the order of entry and also brings repeats together, which
    // std::unique needs.
    std::sort(callback.found.begin(), callback.found.end(),
              [](const ColliderProxy* x, const ColliderProxy* y) { return x->serial < y->serial; });
    callback.found.erase(std::unique(callback.found.begin(), callback.found.end()), callback.found.end());
    std::vector<Collider*> colliders;
    colliders.reserve(callback.found.size());
    for (ColliderProxy* c : callback.found)
        colliders.push_back(c->collider);
    return colliders;
}

size_t PhysicsWorld::ColliderCount() const {
    // Colliders that still wait for their shape are counted too.
    return _impl->colliders.size();
}

size_t PhysicsWorld::BodyCount() const {
    return _impl->bodies.size();
}

size_t PhysicsWorld::PairCount() const {
    // Counts trigger pairs as well as solid ones, as of the last step and without those whose
    // collider has left since.
    return _impl->pairs.size();
}

uint64_t PhysicsWorld::StepCount() const {
    // Calls to Step that returned early, from inside a hook or with no step length, are not
    // counted.
    return _impl->steps;
}

}  // namespace Engine
