#pragma once
#include <string_view>
namespace Engine::Log {
void Info(std::string_view text, std::string_view context = {});
void Warning(std::string_view text, std::string_view context = {});
void Error(std::string_view text, std::string_view context = {});
}  // namespace Engine::Log
