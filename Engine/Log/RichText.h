#pragma once

#include <string>
#include <string_view>

namespace Engine {

enum class RichTextTarget { Plain, Terminal };

/// Turns the tags <b>, <i>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N> and their
/// closing tags into 24-bit ANSI escapes for a terminal, or removes them for plain text. Size has no
/// terminal form and is always removed. Anything else in angle brackets is kept as written.
std::string RenderRichText(std::string_view text, RichTextTarget target);

}  // namespace Engine
