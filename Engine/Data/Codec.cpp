/*
 * Carries out the type-erased work behind the codecs. Writing and remapping walk the field list
 * that TypeTable holds for a type and hand each field's address to that field's own codec, so a
 * described class inside another is handled by recursion; reading passes the same list to
 * EntityReader. The text helpers produce what the codecs store in scalar nodes.
 */
#include "Engine/Data/Codec.h"

#include <charconv>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Loading/EntityReader.h"

namespace Engine::Detail {

void ReadDescribed(const std::type_index& type, const DataNode& node, void* value, LoadContext& context) {
    const TypeInfo* info = TypeTable::Find(type);
    if (!info) {
        context.Error(node, "this kind of value cannot be written in data files");
        return;
    }
    EntityReader::ReadFields(*info, value, node, context);
}

void WriteDescribed(const std::type_index& type, const void* value, DataNode& node) {
    node = DataNode::Map();
    const TypeInfo* info = TypeTable::Find(type);
    if (!info) return;
    for (const FieldInfo& field : info->fields) {
        DataNode child;
        // Constness is dropped only to compute the field's address; the codec's write takes it
        // back as a const pointer.
        field.codec->write(field.address(const_cast<void*>(value)), child);
        node.Set(field.name, std::move(child));
    }
}

void RemapDescribed(const std::type_index& type, void* value, const RefRemap& remap) {
    const TypeInfo* info = TypeTable::Find(type);
    if (!info) return;
    for (const FieldInfo& field : info->fields)
        field.codec->remap(field.address(value), remap);
}

std::string DescribedName(const std::type_index& type) {
    const TypeInfo* info = TypeTable::Find(type);
    return info ? info->name : "object";
}

Object* RemapObject(const RefRemap& remap, Object* object) {
    return object ? remap.Find(object) : nullptr;
}

std::string NumberText(double value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

// Kept apart from the double overload because to_chars gives the shortest text that reads back to
// the same value of its own type: 0.1f becomes "0.1", while widened to double it would become
// "0.10000000149011612".
std::string NumberText(float value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : "0";
}

std::string ReferenceText(const Object* object) {
    if (!object) return "";
    if (auto* asset = dynamic_cast<const Asset*>(object)) return "$" + asset->Path();
    if (auto* entity = dynamic_cast<const Entity*>(object)) return entity->Path();
    if (auto* component = dynamic_cast<const Component*>(object)) return component->Path();
    return "";
}

}  // namespace Engine::Detail
