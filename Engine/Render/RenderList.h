#pragma once
#include <algorithm>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

/// The enabled components of one drawable kind, so the renderer need not walk the scene. A component
/// joins in its Enabled hook and leaves in Disabled; the list holds Refs, so a stray entry is false,
/// never dangling. `version` changes with every join and leave.
template <class T>
struct RenderList {
    static std::vector<Ref<T>>& Items() {
        static std::vector<Ref<T>> items;
        return items;
    }
    static unsigned& Version() {
        static unsigned version = 0;
        return version;
    }
    static void Add(T* item) {
        Items().push_back(Ref<T>(item));
        ++Version();
    }
    static void Remove(T* item) {
        std::erase_if(Items(), [item](const Ref<T>& ref) { return !ref || ref.Get() == item; });
        ++Version();
    }
};

}  // namespace Engine
