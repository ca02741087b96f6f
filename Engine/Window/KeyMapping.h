#pragma once
#include <optional>

#include "Engine/Input/KeyCode.h"

namespace Engine {

/// The game key that a platform key code stands for, or nothing for keys the game does not know.
std::optional<KeyCode> KeyOf(int platformKey);

}  // namespace Engine
