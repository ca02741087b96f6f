/*
 * Replaces the global operator new and delete with malloc-based ones that can count what a thread
 * allocates. The new operators all pass through allocate, which raises a per-thread tally while a
 * counter lives on that thread. A counter keeps the tally it started from and reports the
 * difference.
 */
#include "Tests/Support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// Not reset between counters, so they can nest: if an outer one starts at 0 and an inner one at 3,
// a tally of 5 reads as 5 and 2.
thread_local size_t allocations = 0;
// A depth rather than a flag, so that the end of an inner counter leaves the outer one counting.
thread_local int counting = 0;

void* allocate(size_t size, size_t alignment = 0) noexcept {
    if (counting) ++allocations;
    // malloc(0) may return null, which allocateOrThrow would take for a lack of memory.
    if (size == 0) size = 1;
    if (alignment == 0) return std::malloc(size);
    // aligned_alloc wants a size that is a multiple of the alignment: 70 bytes at 32 become 101 /
    // 32 * 32 = 96.
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* allocateOrThrow(size_t size, size_t alignment = 0) {
    if (void* memory = allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Every form is replaced, so each allocation and its release pair up, also under the sanitizers.
void* operator new(size_t size) {
    return allocateOrThrow(size);
}
void* operator new[](size_t size) {
    return allocateOrThrow(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(size_t size, std::align_val_t a) {
    return allocateOrThrow(size, static_cast<size_t>(a));
}
void* operator new[](size_t size, std::align_val_t a) {
    return allocateOrThrow(size, static_cast<size_t>(a));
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
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
// Memory from aligned_alloc is released by free as well, so the aligned forms need nothing
// special.
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, size_t, std::align_val_t) noexcept {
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
