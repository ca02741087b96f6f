#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace GameCore::Utilities {

/// Hosts the routines of callers that are not components, such as the downloads.
class RoutineRuner : public Engine::Component {
public:
    static void Describe(Engine::Type<RoutineRuner>&) {}
};

}  // namespace GameCore::Utilities
