/*
 * Duplicates an entity tree in two passes. The first builds entities, transforms and cloned
 * components while noting each original beside its copy; the second runs the fields of the cloned
 * components through those notes. The second pass must wait for the whole tree, because a field
 * may refer to an entity that is copied later than the component holding it.
 */
#include "Engine/Loading/Copy.h"

#include <stdexcept>
#include <vector>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Data/LoadContext.h"
#include "Engine/Types/TypeTable.h"

namespace Engine {
namespace {

Entity& copyTree(const Entity& original, Scene& into, Entity* parent, RefRemap& remap,
                 std::vector<Component*>& copies) {
    Entity& copy = into.CreateEntity(original.Name(), parent);
    remap.Add(original, copy);
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.ActiveSelf());
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    remap.Add(from, to);
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (const auto& component : original.Components()) {
        // The new entity has its own transform, filled above, so cloning this one would give it a
        // second.
        if (component->IsDestroyed() || component.get() == &from) continue;
        const TypeInfo* type = component->GetType();
        if (!type || !type->clone) {
            throw std::logic_error(component->Path() + " cannot be copied");
        }
        std::unique_ptr<Object> made = type->clone(*component);
        // Nothing owns the component between release() and Attach; the raw pointer is kept for the
        // second pass.
        auto* raw = static_cast<Component*>(made.release());
        remap.Add(*component, *raw);
        copy.Attach(std::unique_ptr<Component>(raw));
        copies.push_back(raw);
    }
    for (const auto& child : original.Children()) {
        if (!child->IsDestroyed()) copyTree(*child, into, &copy, remap, copies);
    }
    return copy;
}

}  // namespace

Entity& CopyEntity(const Entity& original, Scene& into, Entity* parent) {
    RefRemap remap;
    std::vector<Component*> copies;
    Entity& copy = copyTree(original, into, parent, remap, copies);
    for (Component* component : copies) {
        const TypeInfo& type = *component->GetType();
        // Field addresses are worked out from what fromObject returns, not from the Component
        // pointer itself.
        void* object = type.fromObject(component);
        for (const FieldInfo& field : type.fields)
            field.codec->remap(field.address(object), remap);
    }
    return copy;
}

}  // namespace Engine
