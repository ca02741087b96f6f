#pragma once
#include <string>

namespace Engine {

/// Opens web pages and store pages in the desktop's own program for them.
namespace Links {

/// Hands an http, https or market:// address to the desktop's opener and returns at once; any other
/// scheme, or an address with control characters, is refused with an error line. The address is
/// passed as one argument to the opener, never through a shell. True when the opener was started.
bool Open(const std::string& url);

/// The program that opens addresses ("xdg-open", looked up on PATH); tests point it at their own.
void SetOpener(std::string program);

}  // namespace Links
}  // namespace Engine
