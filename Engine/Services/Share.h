#pragma once
#include <string>

namespace Engine {

/// Sharing from the game: on a desktop, text goes to the clipboard.
namespace Share {

/// Puts the text on the system clipboard while a window is open, and always remembers it, so a run
/// without a window (and a test) can read it back.
void Text(const std::string& text);
/// The system clipboard's text while a window is open; otherwise the last text shared.
std::string Clipboard();

}  // namespace Share
}  // namespace Engine
