/*
 * Works out the path of the save folder from the environment, with the user's home folder as the
 * fallback, and touches nothing on disk.
 */
#include "Engine/Storage/SaveFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace Engine {
namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    throw std::runtime_error("cannot find the home folder: HOME is not set");
}

}  // namespace

std::filesystem::path DefaultSaveFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty value is not absolute either, so it ends up under the home folder just like an
    // unset one.
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "alpaca-isles";
    }
    return HomeFolder() / ".local" / "share" / "alpaca-isles";
}

}  // namespace Engine
