#pragma once
#include <filesystem>
#include <string>

namespace AlpacaGame {

/// Loads every data file and every scene; reports each fault as file:line. Returns the exit code.
int CheckAll(const std::filesystem::path& resources);

/// Calls an operation without arguments on an asset ("$Data/X") or on a scene's component
/// ("Scenes/NAME:/Entity/Path:Type") and writes that file back. Returns the exit code.
int RunOperation(const std::filesystem::path& resources, const std::string& object,
                 const std::string& operation);

}  // namespace AlpacaGame
