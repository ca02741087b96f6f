#pragma once
#include "QuestEngine/World/Creatures/ContextHolder.h"

namespace QuestEngine {

/// A piece of a dashboard floating over an animal: it fills itself from the entity described.
class IDashboardElement {
public:
    virtual ~IDashboardElement() = default;
    virtual void InitByContext(IContextHolder* contextHoder) = 0;
};

}  // namespace QuestEngine
