#pragma once
#include "Engine/Core/Entity.h"

namespace QuestEngine {

/// Whatever a dashboard describes: it hands over the entity to read.
class IContextHolder {
public:
    virtual ~IContextHolder() = default;
    virtual Engine::Entity* entity() const = 0;
};

}  // namespace QuestEngine
