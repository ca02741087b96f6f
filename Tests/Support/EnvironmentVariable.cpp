/*
 * Overrides an environment variable for the lifetime of an object, whose destructor then restores
 * or unsets it.
 */
#include "Tests/Support/EnvironmentVariable.h"

#include <cstdlib>

namespace Tests {

EnvironmentVariable::EnvironmentVariable(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) {
        // Copied, since setenv may invalidate the pointer; stays empty if the variable was not
        // set.
        _old = old;
    }
    Put(name, value);
}

EnvironmentVariable::~EnvironmentVariable() {
    Put(_name.c_str(), _old ? _old->c_str() : nullptr);
}

void EnvironmentVariable::Put(const char* name, const char* value) {
    if (value != nullptr) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

}  // namespace Tests
