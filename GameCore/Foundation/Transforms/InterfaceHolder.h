#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"

namespace GameCore {

/// A field that names an object (an entity, a component or an asset) and gives the interface T
/// it, or a component of the entity, implements. Register each use with its Describe.
template <class T>
class InterfaceHolder {
public:
    static void Describe(Engine::Type<InterfaceHolder>& type) {
        type.Field("_holderObject", &InterfaceHolder::_holderObject);
    }

    /// Looked up at the first read and kept; a miss is looked up again at the next read.
    T* InterfaceInstance() {
        if (!_interfaceInstance)
            _interfaceInstance = EngineExtensions::GetInerfaceType<T>(_holderObject.Get());
        return _interfaceInstance.Get();
    }
    operator T*() { return InterfaceInstance(); }

private:
    Engine::Ref<Engine::Object> _holderObject;
    Engine::Ref<T> _interfaceInstance;
};

}  // namespace GameCore
