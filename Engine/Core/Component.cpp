#include "Engine/Core/Component.h"

#include "Engine/Core/Entity.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Types/TypeTable.h"

namespace Engine {

const std::string& Component::Name() const {
    static const std::string none;
    return _entity ? _entity->Name() : none;
}

void Component::SetName(std::string name) {
    if (_entity) _entity->SetName(std::move(name));
}

Transform& Component::GetTransform() const {
    return _entity->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (enabled) {
        Lifecycle::EnableComponent(*this);
    } else {
        Lifecycle::DisableComponent(*this);
    }
}

std::string Component::Path() const {
    const TypeInfo* type = GetType();
    return (_entity ? _entity->Path() : std::string("?")) + ":" + (type ? type->simpleName : "Component");
}

}  // namespace Engine
