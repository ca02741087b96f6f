#include "Engine/Storage/SaveFolder.h"
namespace Engine {
std::filesystem::path DefaultSaveFolder() {
    return "/tmp/alpaca";
}
}  // namespace Engine
