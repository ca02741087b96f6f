#pragma once
#include "Engine/Core/Asset.h"

namespace QuestEngine {

/// A kind of creature, named by its asset; scenes tag creatures with one.
class NPCType : public Engine::Asset {};

}  // namespace QuestEngine
