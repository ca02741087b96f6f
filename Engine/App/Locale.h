#pragma once
#include <string>

namespace Engine {

/// The language the system is set to, by the names data files use for languages ("English",
/// "Russian", "German", ...), from LC_ALL, LC_MESSAGES or LANG in that order; "English" when none
/// is set or the language is not one of the known names.
std::string SystemLanguage();

/// The country of the system's locale in two capital letters ("US", "RU"); "US" when none is set.
std::string CountryCode();

}  // namespace Engine
