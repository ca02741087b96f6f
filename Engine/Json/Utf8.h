#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// The length of the well-formed UTF-8 sequence that starts at `pos`, or 0 when it is not one
/// (overlong forms, surrogates and code points past U+10FFFF are not).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos);

bool IsValidUtf8(std::string_view text);

/// `codePoint` must be at most U+10FFFF and not a surrogate.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace Engine
