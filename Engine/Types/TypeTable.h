#pragma once
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Types/TypeInfo.h"

namespace Engine {

/// Every described type, found by data name, by simple name (when unique) or by C++ type.
/// Types are the same in every run, so the table lives for the process.
class TypeTable {
public:
    static TypeInfo& Add(TypeInfo info);
    static const TypeInfo* Find(std::type_index type);
    /// By "Namespace.Name" or by simple name; an ambiguous simple name finds nothing and says why.
    static const TypeInfo* FindByName(std::string_view name, std::string* whyNot = nullptr);
    static std::vector<const TypeInfo*> All();

    static const ValueCodec& AddCodec(ValueCodec codec);
    static const ValueCodec* FindCodec(std::type_index type);
};

}  // namespace Engine
