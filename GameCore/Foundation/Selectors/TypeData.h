#pragma once
#include "Engine/Types/Type.h"

namespace GameCore {

/// The base of every authored key and data pair.
struct EmptyData {};

/// One authored pair of a selector: the key `type` and its `data`. Each use is registered under
/// its pair's data name ("GameCore.StringStringTypeData").
template <class TEnumType, class TDataType>
struct TypeData : EmptyData {
    static void Describe(Engine::Type<TypeData>& type) {
        type.Field("type", &TypeData::type).Field("data", &TypeData::data);
    }

    TEnumType type{};
    TDataType data{};
};

}  // namespace GameCore
