#include "Engine/Log/Log.h"
#include <iostream>
namespace Engine::Log {
void Info(std::string_view text, std::string_view context) {
    std::cerr << text << " " << context << "\n";
}
void Warning(std::string_view text, std::string_view context) {
    std::cerr << "warning: " << text << " " << context << "\n";
}
void Error(std::string_view text, std::string_view context) {
    std::cerr << "error: " << text << " " << context << "\n";
}
}  // namespace Engine::Log
