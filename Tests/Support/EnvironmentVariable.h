#pragma once

#include <optional>
#include <string>

namespace Tests {

/// Sets an environment variable, or unsets it for a null value, and puts it back at the end.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value);
    ~EnvironmentVariable();
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    static void Put(const char* name, const char* value);

    std::string _name;
    std::optional<std::string> _old;
};

}  // namespace Tests
