#include "Tests/Support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t allocations = 0;
thread_local int counting = 0;

void* allocate(size_t size) {
    if (counting) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(size_t size) {
    return allocate(size);
}
void* operator new[](size_t size) {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}

namespace Tests {

AllocationCounter::AllocationCounter() : _start(allocations) {
    ++counting;
}
AllocationCounter::~AllocationCounter() {
    --counting;
}
size_t AllocationCounter::Count() const {
    return allocations - _start;
}

}  // namespace Tests
