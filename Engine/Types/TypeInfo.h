#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class DataNode;
class LoadContext;
class Object;
class RefRemap;

/// A value held behind a type-erased pointer: a wire's fixed argument or a property read.
using Box = std::shared_ptr<void>;

/// How the data files read, write and re-point one kind of value; made from Codec<T>.
struct ValueCodec {
    std::type_index type = typeid(void);
    std::string typeName;
    void (*read)(const DataNode& node, void* value, LoadContext& context) = nullptr;
    void (*write)(const void* value, DataNode& node) = nullptr;
    void (*remap)(void* value, const RefRemap& remap) = nullptr;
    Box (*make)() = nullptr;
    /// A box of its own holding a copy of the value: a copied wire's fixed arguments get their own.
    Box (*clone)(const void* value) = nullptr;
    /// For object pointers held as fixed arguments: re-reads the pointer from its Ref before a call.
    void (*refresh)(void* value) = nullptr;
};

/// A serialised field: reached on an object of the exact described type through a void pointer.
struct FieldInfo {
    std::string name;
    const ValueCodec* codec = nullptr;
    std::function<void*(void* owner)> address;
};

/// An operation that data may call: a method, or a property's setter under the property's name.
struct OperationInfo {
    std::string name;
    std::vector<const ValueCodec*> parameters;
    /// Calls the operation on `self` (the exact described type) with one pointer per parameter.
    std::function<void(void* self, void* const* arguments)> invoke;
    /// For a property: reads its value into a new Box.
    std::function<Box(void* self)> read;
    bool isProperty = false;
};

enum class TypeKind { Component, Asset, Entity, Plain };

/// Bits of the life-cycle hooks a component type overrides, so it joins only the lists it needs.
enum Hook : uint32_t {
    HookFirstFrame = 1u << 0,
    HookEveryFrame = 1u << 1,
    HookLateFrame = 1u << 2,
    HookPhysicsStep = 1u << 3,
};

/// What the type table knows of one type: its data name, fields, operations and how to make one.
class TypeInfo {
public:
    std::string name;        // as written in data files, e.g. "GameCore.BoolVariable"
    std::string simpleName;  // without the namespace, e.g. "BoolVariable"
    std::type_index type = typeid(void);
    TypeKind kind = TypeKind::Plain;
    const TypeInfo* base = nullptr;
    uint32_t hooks = 0;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    /// Makes a new default object; null for abstract and plain types.
    std::function<std::unique_ptr<Object>()> create;
    /// Copies an object field by field (copy constructor); null when the type cannot be copied.
    std::function<std::unique_ptr<Object>(const Object&)> clone;
    /// Turns an Object pointer into a pointer to this exact type (null for plain types).
    void* (*fromObject)(Object*) = nullptr;

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Every operation of that name, overloads included.
    std::vector<const OperationInfo*> FindOperations(std::string_view operationName) const;
    bool IsA(const TypeInfo& other) const;
};

}  // namespace Engine
