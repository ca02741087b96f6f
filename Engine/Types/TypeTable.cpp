/*
 * Keeps one process-wide registry of type descriptions and value codecs, and answers lookups by
 * C++ type or by name. Add stores a TypeInfo once and points three indexes at it; AddCodec does
 * the same with a single index. Lookups hand out pointers into the deques, and nothing is removed,
 * so those pointers hold for as long as the registry does. There is no locking around the shared
 * registry.
 */
#include "Engine/Types/TypeTable.h"

#include <deque>
#include <map>
#include <unordered_map>

namespace Engine {
namespace {

struct Registry {
    std::deque<TypeInfo> types;  // a deque keeps addresses stable as types are added
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    // Several namespaces may hold the same simple name, so each entry is a list; FindByName
    // accepts it only when it has one member.
    std::map<std::string, std::vector<TypeInfo*>, std::less<>> bySimpleName;
    std::deque<ValueCodec> codecs;
    std::unordered_map<std::type_index, const ValueCodec*> codecByType;
};

// Built on the first call, so a registration that runs during static initialisation still finds it
// ready.
Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

std::vector<const OperationInfo*> TypeInfo::FindOperations(std::string_view operationName) const {
    std::vector<const OperationInfo*> found;
    for (const OperationInfo& operation : operations) {
        if (operation.name == operationName) found.push_back(&operation);
    }
    return found;
}

// Compares addresses, not names, which works because Add keeps one TypeInfo per C++ type. A type
// counts as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &other) return true;
    }
    return false;
}

TypeInfo& TypeTable::Add(TypeInfo info) {
    Registry& r = registry();
    // Assigning in place keeps the TypeInfo's address, but pointers from FindField or
    // FindOperations into the old vectors die. The name indexes are left as they were, so a repeat
    // must carry the same names.
    if (auto it = r.byType.find(info.type); it != r.byType.end()) {
        *it->second = std::move(info);  // registering again replaces; registration functions may run twice
        return *it->second;
    }
    TypeInfo& stored = r.types.emplace_back(std::move(info));
    r.byType[stored.type] = &stored;
    r.byName[stored.name] = &stored;
    r.bySimpleName[stored.simpleName].push_back(&stored);
    return stored;
}

const TypeInfo* TypeTable::Find(std::type_index type) {
    const Registry& r = registry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeTable::FindByName(std::string_view name, std::string* whyNot) {
    const Registry& r = registry();
    // A full name wins over a simple one, and `whyNot` is written only on failure.
    if (auto it = r.byName.find(name); it != r.byName.end()) return it->second;
    auto it = r.bySimpleName.find(name);
    if (it == r.bySimpleName.end()) {
        if (whyNot) *whyNot = "unknown type '" + std::string(name) + "'";
        return nullptr;
    }
    if (it->second.size() == 1) return it->second.front();
    if (whyNot) {
        *whyNot = "type name '" + std::string(name) + "' is ambiguous; write one of:";
        for (const TypeInfo* t : it->second)
            *whyNot += " " + t->name;
    }
    return nullptr;
}

std::vector<const TypeInfo*> TypeTable::All() {
    std::vector<const TypeInfo*> all;
    for (const TypeInfo& t : registry().types)
        all.push_back(&t);
    return all;
}

const ValueCodec& TypeTable::AddCodec(ValueCodec codec) {
    Registry& r = registry();
    // Unlike Add, the first registration stays and a later one is dropped, so codec pointers held
    // by fields never see a change.
    if (auto it = r.codecByType.find(codec.type); it != r.codecByType.end()) return *it->second;
    const ValueCodec& stored = r.codecs.emplace_back(std::move(codec));
    r.codecByType[stored.type] = &stored;
    return stored;
}

const ValueCodec* TypeTable::FindCodec(std::type_index type) {
    const Registry& r = registry();
    auto it = r.codecByType.find(type);
    return it == r.codecByType.end() ? nullptr : it->second;
}

}  // namespace Engine
