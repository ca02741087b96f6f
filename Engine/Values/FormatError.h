#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// A malformed composite pattern or format string, or an argument index beyond the arguments.
/// The message quotes the pattern and says what is wrong where.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Engine
