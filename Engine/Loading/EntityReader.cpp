/*
 * Builds entities from parsed data, either from nothing or as a copy of a template. ReadEntity
 * handles one entity: flags, pose, components, overrides and last its children, through
 * ReadEntities, which calls it again for each item. Component fields go through ReadFields, which
 * finds each key in the type's description and leaves the reading to that field's codec. Faults
 * are reported to the LoadContext and the faulty piece is skipped, so one run can report several.
 */
#include "Engine/Loading/EntityReader.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Scene.h"
#include "Engine/Data/Codec.h"
#include "Engine/Loading/AssetDatabase.h"
#include "Engine/Loading/Copy.h"
#include "Engine/Loading/Template.h"
#include "Engine/Types/TypeTable.h"
#include "Engine/Values/Math.h"

namespace Engine::EntityReader {

/// A component's own flag beside its fields: `enabled: false` makes it start switched off.
constexpr std::string_view enabledKey = "enabled";
// Declared ahead because applyOverrides, in the unnamed namespace below, calls it before its
// definition.
void ReadEnabled(Component& component, const DataNode& fields, LoadContext& context);

namespace {

// ReadEntity reports a key outside this set but still reads the entity. A new key must be added
// here as well as to the code that reads it.
const std::set<std::string, std::less<>> entityKeys = {"name",       "position", "rotation", "scale",
                                                       "active",     "tag",      "layer",    "children",
                                                       "components", "template", "overrides"};

// Only the keys present are applied, so a template copy keeps the rest of its own pose.
void readPose(const DataNode& node, Entity& entity, LoadContext& context) {
    Transform& t = entity.GetTransform();
    if (const DataNode* p = node.Find("position")) {
        glm::vec3 v = t.LocalPosition();
        Codec<glm::vec3>::Read(*p, v, context);
        t.SetLocalPosition(v);
    }
    if (const DataNode* r = node.Find("rotation")) {
        // Rotation starts from zero rather than from the current value, since the data gives
        // angles in degrees and the transform holds what Euler makes of them.
        glm::vec3 degrees{0};
        Codec<glm::vec3>::Read(*r, degrees, context);
        t.SetLocalRotation(Euler(degrees));
    }
    if (const DataNode* s = node.Find("scale")) {
        glm::vec3 v = t.LocalScale();
        Codec<glm::vec3>::Read(*s, v, context);
        t.SetLocalScale(v);
    }
}

// Keys left out change nothing, which is how a template copy keeps its name, tag and layer.
void readFlags(const DataNode& node, Entity& entity, LoadContext& context) {
    if (const DataNode* name = node.Find("name")) entity.SetName(name->Text());
    if (const DataNode* active = node.Find("active")) {
        bool value = true;
        Codec<bool>::Read(*active, value, context);
        entity.SetActive(value);
    }
    if (const DataNode* tag = node.Find("tag")) entity.SetTag(tag->Text());
    if (const DataNode* layer = node.Find("layer")) {
        int value = 0;
        Codec<int>::Read(*layer, value, context);
        // An entity given a layer out of range keeps the one it had: 31 is accepted, 32 is
        // reported.
        if (value < 0 || value > 31) {
            context.Error(*layer, "a layer is 0 to 31");
        } else {
            entity.SetLayer(value);
        }
    }
}

/// "Child/Path:Type" inside a template copy: the fields given replace those of that component.
void applyOverrides(const DataNode& overrides, Entity& copy, LoadContext& context) {
    if (!overrides.IsMap()) {
        context.Error(overrides, "overrides are a map of \"path:Type\" to fields");
        return;
    }
    for (const auto& [key, fields] : overrides.Members()) {
        // The last colon splits the key, so the path may hold colons itself. "Arm/Hand:Light"
        // gives path "Arm/Hand" and type "Light"; ":Light" gives an empty path, which is looked up
        // as ".".
        size_t colon = key.rfind(':');
        std::string path = colon == std::string::npos ? key : key.substr(0, colon);
        Entity* entity = copy.Find(path.empty() ? "." : path);
        if (!entity) {
            context.Error(fields, "the template has no entity '" + path + "'");
            continue;
        }
        if (colon == std::string::npos) {
            context.Error(fields, "name the component: \"" + key + ":Type\"");
            continue;
        }
        std::string whyNot;
        const TypeInfo* type = TypeTable::FindByName(key.substr(colon + 1), &whyNot);
        if (!type) {
            context.Error(fields, whyNot);
            continue;
        }
        // The first component whose type passes IsA is taken; if the entity has two that match,
        // the override changes the earlier one.
        Component* target = nullptr;
        for (const auto& component : entity->Components()) {
            const TypeInfo* t = component->GetType();
            if (t && t->IsA(*type)) {
                target = component.get();
                break;
            }
        }
        if (!target) {
            context.Error(fields, "'" + path + "' has no " + type->name);
            continue;
        }
        // The fields are read with their own entity as the current one. The outer entity is put
        // back because ReadEntity still has its children to read after this.
        Entity* previous = context.CurrentEntity();
        context.SetCurrentEntity(entity);
        // The component's actual type is used, not the one named in the key, so a key naming a
        // base type can still set fields of the derived type.
        ReadFields(*target->GetType(), target->GetType()->fromObject(target), fields, context);
        ReadEnabled(*target, fields, context);
        context.SetCurrentEntity(previous);
    }
}

// Returns null when there is nothing to copy, and ReadEntity then gives up on the whole node.
Entity* readFromTemplate(const DataNode& use, Scene& scene, Entity* parent, LoadContext& context) {
    if (!use.IsScalar() || !use.Text().starts_with('$')) {
        context.Error(use, "a template is named as $Path");
        return nullptr;
    }
    // The leading '$' is cut off before the lookup: "$Props/Crate" asks for "Props/Crate".
    Asset* asset = context.Assets() ? context.Assets()->Find(use.Text().substr(1), context, &use) : nullptr;
    auto* source = dynamic_cast<Template*>(asset);
    if (!source) {
        if (asset) context.Error(use, "'" + use.Text() + "' is no template");
        return nullptr;
    }
    Entity& copy = CopyEntity(source->Root(), scene, parent);
    return &copy;
}

}  // namespace

void ReadFields(const TypeInfo& type, void* object, const DataNode& fields, LoadContext& context) {
    // A type name with nothing after it has null fields; the object then stays as it was.
    if (fields.IsNull()) return;
    if (!fields.IsMap()) {
        context.Error(fields, "expected the fields of " + type.name + " as a map");
        return;
    }
    // The loop follows the keys in the data, not the fields of the type. A field that isn't
    // mentioned keeps its value: the default in a new object, the template's value in an override.
    for (const auto& [key, value] : fields.Members()) {
        if (key == enabledKey && type.kind == TypeKind::Component) continue;  // see ReadEnabled
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            context.Error(value, type.name + " has no field '" + key + "'");
            continue;
        }
        field->codec->read(value, field->address(object), context);
    }
}

void ReadEnabled(Component& component, const DataNode& fields, LoadContext& context) {
    // Callers run ReadFields on the same node first, and that has already reported anything that
    // is neither null nor a map.
    if (!fields.IsMap()) return;
    if (const DataNode* enabled = fields.Find(enabledKey)) {
        bool value = true;
        Codec<bool>::Read(*enabled, value, context);
        component.SetEnabled(value);
    }
}

std::unique_ptr<Object> ReadObject(const DataNode& node, int kindWanted, LoadContext& context) {
    if (!node.IsMap() || node.Members().size() != 1) {
        context.Error(node, "expected one 'TypeName: {fields}'");
        return nullptr;
    }
    const auto& [typeName, fields] = node.Members().front();
    std::string whyNot;
    const TypeInfo* type = TypeTable::FindByName(typeName, &whyNot);
    if (!type) {
        context.Error(node, whyNot);
        return nullptr;
    }
    // Checked before anything is created. ReadEntity relies on it when it casts the result to
    // Component without a test of its own.
    if (static_cast<int>(type->kind) != kindWanted) {
        context.Error(
            node, type->name + (kindWanted == static_cast<int>(TypeKind::Asset) ? " is no asset type"
                                                                                : " is no component type"));
        return nullptr;
    }
    if (!type->create) {
        context.Error(node, type->name + " is abstract and cannot be made");
        return nullptr;
    }
    std::unique_ptr<Object> object = type->create();
    ReadFields(*type, type->fromObject(object.get()), fields, context);
    // Assets come through here too, so the cast may give null; only components have the enabled
    // flag.
    if (auto* component = dynamic_cast<Component*>(object.get())) ReadEnabled(*component, fields, context);
    return object;
}

Entity* ReadEntity(const DataNode& node, Scene& scene, Entity* parent, LoadContext& context) {
    if (!node.IsMap()) {
        context.Error(node, "an entity is a map with name, components, children ...");
        return nullptr;
    }
    for (const auto& [key, value] : node.Members()) {
        if (!entityKeys.contains(key)) context.Error(value, "unknown entity key '" + key + "'");
    }
    Entity* entity = nullptr;
    if (const DataNode* use = node.Find("template")) {
        entity = readFromTemplate(*use, scene, parent, context);
        if (!entity) return nullptr;
    } else {
        if (node.Find("overrides")) context.Error(*node.Find("overrides"), "overrides go with a template");
        entity = &scene.CreateEntity("Entity", parent);
    }
    // Each level of the recursion saves the current entity and restores it at the end. The returns
    // above need no restoring, as they leave before it is changed.
    Entity* previous = context.CurrentEntity();
    context.SetCurrentEntity(entity);
    // Flags and pose come after the template has been copied, so what this node says replaces what
    // the template says.
    readFlags(node, *entity, context);
    readPose(node, *entity, context);
    if (const DataNode* components = node.Find("components")) {
        if (!components->IsSequence()) {
            context.Error(*components, "components are a list");
        } else {
            for (const DataNode& item : components->Items()) {
                std::unique_ptr<Object> object =
                    ReadObject(item, static_cast<int>(TypeKind::Component), context);
                // A component that could not be read is left out; the others in the list are still
                // attached.
                if (!object) continue;
                entity->Attach(std::unique_ptr<Component>(static_cast<Component*>(object.release())));
            }
        }
    }
    // Overrides run before the children listed here are added, so their paths are looked up among
    // the template's own entities.
    if (const DataNode* overrides = node.Find("overrides")) applyOverrides(*overrides, *entity, context);
    if (const DataNode* children = node.Find("children")) ReadEntities(*children, scene, entity, context);
    context.SetCurrentEntity(previous);
    return entity;
}

// A null list counts as empty. An item that fails does not stop the ones after it.
void ReadEntities(const DataNode& list, Scene& scene, Entity* parent, LoadContext& context) {
    if (list.IsNull()) return;
    if (!list.IsSequence()) {
        context.Error(list, "expected a list of entities");
        return;
    }
    for (const DataNode& item : list.Items())
        ReadEntity(item, scene, parent, context);
}

}  // namespace Engine::EntityReader
