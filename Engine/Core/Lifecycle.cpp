/*
 * Drives components through waking, enabling, per-frame calls, disabling and destruction. Enabling
 * puts a component in the lists its type has hooks for, RunList walks one list at a time, and
 * disabling only blanks the component's places, which Compact closes up later. Destruction has two
 * stages: DestroyNow runs the hooks and marks objects destroyed, then EndOfFrame has their owners
 * hand them over through Tidy and frees the graveyard. The stages share the one Lists instance, so
 * members, places and the dirty flag must change together.
 */
#include "Engine/Core/Lifecycle.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <string>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Types/TypeTable.h"

namespace Engine {
namespace {

// members may contain nulls until the next Compact, and dirty says whether there are any to close
// up. destroyLater and untidy hold Refs, so an entry whose object is destroyed in the meantime
// resolves to null.
struct Lists {
    std::vector<Component*> members[Lifecycle::ListCount];
    bool dirty = false;
    std::vector<Ref<Object>> destroyLater;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<Ref<Entity>> untidy;   // entities holding destroyed components or children
    std::vector<Scene*> untidyScenes;  // scenes holding destroyed roots
    std::vector<std::array<int, Lifecycle::ListCount>> places;  // by object slot
};

Lists& lists() {
    static Lists instance;
    return instance;
}

// Indexed by Lifecycle::List, so the order here must follow that enum.
constexpr uint32_t listHooks[Lifecycle::ListCount] = {HookFirstFrame, HookEveryFrame, HookLateFrame,
                                                      HookPhysicsStep};

uint32_t hooksOf(const Component& component) {
    const TypeInfo* type = component.GetType();
    // A type the table does not know may override anything.
    return type ? type->hooks : ~0u;
}

std::string contextOf(const Object* object) {
    if (!object) return {};
    if (auto* component = dynamic_cast<const Component*>(object)) return component->Path();
    if (auto* entity = dynamic_cast<const Entity*>(object)) return entity->Path();
    if (auto* asset = dynamic_cast<const Asset*>(object)) return asset->Path();
    return object->Name();
}

}  // namespace

struct LifecycleAccess {
    /// A component's place in each list, kept beside the lists (by object slot) rather than in the
    /// component, so the per-frame loops read less memory.
    static int& Place(const Component& c, int list) {
        auto& places = lists().places;
        // Grows on demand with -1, which means "not in this list". Growing can move the array, so
        // a returned reference must not be kept across a call for another component.
        if (c.InstanceId() >= places.size()) places.resize(c.InstanceId() + 1, {-1, -1, -1, -1});
        return places[c.InstanceId()][list];
    }
    static void Join(Component& c) {
        uint32_t hooks = hooksOf(c);
        for (int i = 0; i < Lifecycle::ListCount; ++i) {
            if (!(hooks & listHooks[i])) continue;
            // A component that has started and is enabled again must not get FirstFrame a second
            // time.
            if (i == Lifecycle::FirstFrameList && c._started) continue;
            int& place = Place(c, i);
            if (place >= 0) continue;
            // The index that the push_back below fills: with 3 members already there, the place is
            // 3.
            place = static_cast<int>(lists().members[i].size());
            lists().members[i].push_back(&c);
        }
    }
    static void Leave(Component& c) {
        for (int i = 0; i < Lifecycle::ListCount; ++i)
            Leave(c, i);
    }
    static void Leave(Component& c, int list) {
        int& slot = Place(c, list);
        if (slot < 0) return;
        // Blanked rather than erased, so a RunList in progress and the places of the other members
        // keep their indices.
        lists().members[list][slot] = nullptr;
        slot = -1;
        lists().dirty = true;
    }
};

void Lifecycle::Report(std::string_view what, const Object* context, const std::exception& error) {
    Log::Error(std::string(what) + ": " + error.what(), contextOf(context));
}

void Lifecycle::Guard(std::string_view what, const Object* context, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Report(what, context, e);
    }
}

void Lifecycle::Guard(std::string_view what, Component& component, void (*hook)(Component&)) {
    try {
        hook(component);
    } catch (const std::exception& e) {
        Report(what, &component, e);
    }
}

void Lifecycle::EnableComponent(Component& c) {
    if (c._live || c.IsDestroyed() || !c._enabled || !c._entity->ActiveInHierarchy()) return;
    if (!c._entity->GetScene() || !c._entity->GetScene()->IsLive()) return;
    if (!c._woken) {
        // Set before the call, so a nested enable from inside Woken does not wake it again.
        c._woken = true;
        Guard("Woken", c, [](Component& x) { x.Woken(); });
        // Woken may have disabled, deactivated or destroyed it.
        if (c.IsDestroyed() || !c._enabled || !c._entity->ActiveInHierarchy()) return;
    }
    // Woken may have enabled it through a nested call, which has then joined the lists and run
    // Enabled.
    if (c._live) return;
    c._live = true;
    // Joins before the hook, so an Enabled that disables its own component has places to leave.
    LifecycleAccess::Join(c);
    Guard("Enabled", c, [](Component& x) { x.Enabled(); });
}

void Lifecycle::DisableComponent(Component& c) {
    if (!c._live) return;
    // Cleared first, so a Disabled hook that disables the component again returns at once.
    c._live = false;
    LifecycleAccess::Leave(c, EveryFrameList);
    LifecycleAccess::Leave(c, LateFrameList);
    LifecycleAccess::Leave(c, PhysicsStepList);
    LifecycleAccess::Leave(c, FirstFrameList);
    Guard("Disabled", c, [](Component& x) { x.Disabled(); });
}

void Lifecycle::Activate(Entity& root) {
    if (root.IsDestroyed() || !root.ActiveInHierarchy()) return;
    // Index loops: hooks may add components and children while this runs.
    for (size_t i = 0; i < root._components.size(); ++i) {
        Component& c = *root._components[i];
        // A component that is itself disabled still gets Woken on an active entity;
        // EnableComponent would return before waking it.
        if (!c._woken && !c.IsDestroyed() && root.GetScene() && root.GetScene()->IsLive() && !c._enabled) {
            c._woken = true;
            Guard("Woken", c, [](Component& x) { x.Woken(); });
        }
        EnableComponent(c);
        // A hook may have switched off or destroyed this entity, and then its remaining components
        // and children must not be enabled.
        if (root.IsDestroyed() || !root.ActiveInHierarchy()) return;
    }
    for (size_t i = 0; i < root._children.size(); ++i)
        Activate(*root._children[i]);
}

void Lifecycle::Deactivate(Entity& root) {
    for (size_t i = 0; i < root._components.size(); ++i) {
        DisableComponent(*root._components[i]);
        root._components[i]->StopAllRoutines();
    }
    for (size_t i = 0; i < root._children.size(); ++i)
        Deactivate(*root._children[i]);
}

template <Lifecycle::List list, void (Component::*hook)()>
void Lifecycle::RunList() {
    static constexpr const char* names[ListCount] = {"FirstFrame", "EveryFrame", "LateFrame", "PhysicsStep"};
    std::vector<Component*>& members = lists().members[list];
    // Members that join during the run land at or past count and wait for the next one: with count
    // 3, a component that leaves place 1 and rejoins gets place 3 or later. Indexing also stays
    // valid when a join reallocates the vector.
    const size_t count = members.size();
    // One try around the loop keeps the per-call cost at a plain virtual call; a throw resumes after
    // the component that threw.
    for (size_t i = 0; i < count; ++i) {
        // If member 2 of 5 throws, the outer ++i moves on to 3 and the inner loop continues from
        // there.
        try {
            for (; i < count; ++i) {
                Component* c = members[i];
                if (!c) continue;
                if constexpr (list == FirstFrameList) {
                    // Leaves the list and counts as started before the call, so a FirstFrame that
                    // throws is not tried again.
                    LifecycleAccess::Leave(*c, FirstFrameList);
                    c->_started = true;
                }
                (c->*hook)();
            }
        } catch (const std::exception& e) {
            Report(names[list], members[i], e);
        }
    }
}

// The template's body is in this source file, so other files can link only against the pairings
// instantiated here.
template void Lifecycle::RunList<Lifecycle::FirstFrameList, &Component::FirstFrame>();
template void Lifecycle::RunList<Lifecycle::EveryFrameList, &Component::EveryFrame>();
template void Lifecycle::RunList<Lifecycle::LateFrameList, &Component::LateFrame>();
template void Lifecycle::RunList<Lifecycle::PhysicsStepList, &Component::PhysicsStep>();

// Erasing shifts the members, so each survivor's place is written anew: [A, null, C] becomes [A,
// C], and C's place goes from 2 to 1. It must not run inside RunList, whose loop relies on a fixed
// count and fixed indices.
void Lifecycle::Compact() {
    if (!lists().dirty) return;
    for (auto& members : lists().members) {
        std::erase(members, nullptr);
    }
    for (int i = 0; i < ListCount; ++i) {
        auto& members = lists().members[i];
        for (size_t slot = 0; slot < members.size(); ++slot)
            LifecycleAccess::Place(*members[slot], i) = static_cast<int>(slot);
    }
    lists().dirty = false;
}

// Drops the bookkeeping without running hooks; places grows again from -1 when a place is next
// asked for.
void Lifecycle::Clear() {
    for (auto& members : lists().members)
        members.clear();
    lists().places.clear();
    lists().dirty = false;
    lists().destroyLater.clear();
    lists().untidy.clear();
    lists().graveyard.clear();
}

namespace {

void destroyedHooks(Entity& entity) {
    for (size_t i = 0; i < entity.Components().size(); ++i) {
        Component& c = *entity.Components()[i];
        // Transforms are skipped because DestroyNow throws for one whose entity is still alive;
        // MarkTree marks them afterwards.
        if (!c.IsDestroyed() && !dynamic_cast<Transform*>(&c)) Lifecycle::DestroyNow(c);
    }
    for (size_t i = 0; i < entity.Children().size(); ++i)
        destroyedHooks(*entity.Children()[i]);
}

}  // namespace

void Lifecycle::DestroyNow(Object& object) {
    if (object.IsDestroyed()) return;
    if (auto* entity = dynamic_cast<Entity*>(&object)) {
        // Disabling covers the whole tree before destroyedHooks starts on the Destroyed hooks.
        Deactivate(*entity);
        destroyedHooks(*entity);
        if (entity->IsDestroyed()) return;  // a Destroyed hook destroyed it first
        MarkTree(*entity);
        // It stays in its parent's list until the end of the frame, so loops over siblings hold.
        if (Entity* parent = entity->Parent()) {
            lists().untidy.emplace_back(parent);
        } else if (Scene* scene = entity->GetScene()) {
            // One entry per scene is enough, since a single Tidy collects all its destroyed roots.
            if (std::find(lists().untidyScenes.begin(), lists().untidyScenes.end(), scene) ==
                lists().untidyScenes.end()) {
                lists().untidyScenes.push_back(scene);
            }
        }
        return;
    }
    if (auto* component = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(component) && !component->GetEntity().IsDestroyed()) {
            throw std::logic_error("a transform goes only with its entity");
        }
        DisableComponent(*component);
        component->StopAllRoutines();
        LifecycleAccess::Leave(*component);
        // The Disabled hook may have destroyed it already; going on would run Destroyed again.
        if (component->IsDestroyed()) return;
        // A component that never woke gets no Destroyed. Marking comes after the hook, so Refs to
        // the component still resolve while it runs.
        if (component->_woken) Guard("Destroyed", *component, [](Component& x) { x.Destroyed(); });
        component->MarkDestroyed();
        lists().untidy.emplace_back(&component->GetEntity());
        return;
    }
    if (auto* asset = dynamic_cast<Asset*>(&object)) {
        if (asset->_enabled) {
            asset->_enabled = false;
            Guard("Disabled", asset, [asset] { asset->Disabled(); });
        }
        // Nothing is queued for an asset, so its memory stays with its owner.
        asset->MarkDestroyed();
        return;
    }
    object.MarkDestroyed();
}

// Runs no hooks: it only turns every Ref into the tree false, the transforms' included.
void Lifecycle::MarkTree(Entity& entity) {
    for (auto& component : entity._components)
        component->MarkDestroyed();
    for (auto& child : entity._children)
        MarkTree(*child);
    entity.MarkDestroyed();
}

void Lifecycle::Forget(Scene& scene) {
    // The list holds raw pointers, so an entry left behind would make EndOfFrame call Tidy on a
    // freed scene.
    std::erase(lists().untidyScenes, &scene);
}

void Lifecycle::DestroyLater(Object& object) {
    // Asking twice for the same object is harmless: once the first request has destroyed it, the
    // second Ref resolves to null.
    lists().destroyLater.emplace_back(&object);
}

void Lifecycle::Bury(std::unique_ptr<Object> object) {
    if (object) lists().graveyard.push_back(std::move(object));
}

void Lifecycle::EndOfFrame() {
    // Destroyed hooks may ask for more destruction; that happens in this same pass.
    for (size_t i = 0; i < lists().destroyLater.size(); ++i) {
        if (Object* object = lists().destroyLater[i].GetObject()) DestroyNow(*object);
    }
    lists().destroyLater.clear();
    // An entity that was itself destroyed no longer resolves here; its subtree goes with it when
    // its owner hands it over.
    for (auto& ref : lists().untidy) {
        if (Entity* entity = ref.Get()) entity->Tidy();
    }
    lists().untidy.clear();
    for (Scene* scene : lists().untidyScenes)
        scene->Tidy();
    lists().untidyScenes.clear();
    Compact();
    // Comes last because the Tidy calls above are what fill the graveyard.
    lists().graveyard.clear();
}

}  // namespace Engine
