#pragma once
#include <optional>
#include <string_view>

namespace Engine {

/// The name of the game key that a platform key code stands for ("W", "Space", "Escape", "Up"),
/// or nothing for keys the game does not use. Kept to one table so the input door can take the
/// keys by name.
std::optional<std::string_view> KeyName(int platformKey);

}  // namespace Engine
