#pragma once
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"

namespace QuestEngine {

/// A way kept in data: its points in walking order, and whether its path is drawn while authoring.
class Way {
public:
    static void Describe(Engine::Type<Way>& type);

    bool showPath = false;
    std::vector<Engine::Ref<Engine::Transform>> _waypoints;
};

}  // namespace QuestEngine
