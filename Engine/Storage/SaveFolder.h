#pragma once

#include <filesystem>

namespace Engine {

/// $XDG_DATA_HOME/alpaca-isles, or ~/.local/share/alpaca-isles when that is unset or not absolute.
std::filesystem::path DefaultSaveFolder();

}  // namespace Engine
