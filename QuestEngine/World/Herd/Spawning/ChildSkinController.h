#pragma once
#include "Engine/Core/Component.h"

namespace QuestEngine {

/// Marks the templates of young animals; it holds and does nothing.
class ChildSkinController : public Engine::Component {};

}  // namespace QuestEngine
