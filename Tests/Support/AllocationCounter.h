#pragma once
#include <cstddef>

namespace Tests {

/// Counts the heap allocations of this thread while it lives.
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    size_t Count() const;

private:
    size_t _start;
};

}  // namespace Tests
