#include "Engine/Core/ComponentMemory.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace Engine::ComponentMemory {
namespace {

constexpr size_t granule = 8;     // no component needs more than 8-byte alignment here; see the header
constexpr size_t largest = 1024;  // bigger components come from the plain heap
constexpr size_t blockSize = 64 * 1024;

// Blocks start on a cache line, so a 64-byte component never straddles two.
struct alignas(64) Block {
    std::byte bytes[blockSize];
};

struct FreePlace {
    FreePlace* next;
};

struct Pools {
    std::mutex mutex;
    std::array<FreePlace*, largest / granule + 1> free{};
    std::array<std::byte*, largest / granule + 1> cursor{};
    std::array<std::byte*, largest / granule + 1> end{};
    std::vector<std::unique_ptr<Block>> blocks;
};

Pools& pools() {
    static Pools instance;  // lives for the process: components of a later run reuse the blocks
    return instance;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool pooled = false;
#else
constexpr bool pooled = true;
#endif

}  // namespace

void* Allocate(size_t size) {
    if (!pooled || size > largest) return ::operator new(size);
    size_t index = (size + granule - 1) / granule;
    Pools& p = pools();
    std::lock_guard lock(p.mutex);
    if (FreePlace* place = p.free[index]) {
        p.free[index] = place->next;
        return place;
    }
    size_t bytes = index * granule;
    if (p.cursor[index] == nullptr || p.cursor[index] + bytes > p.end[index]) {
        p.blocks.push_back(std::make_unique<Block>());
        p.cursor[index] = p.blocks.back()->bytes;
        p.end[index] = p.cursor[index] + blockSize;
    }
    void* memory = p.cursor[index];
    p.cursor[index] += bytes;
    return memory;
}

void Release(void* memory, size_t size) noexcept {
    if (!memory) return;
    if (!pooled || size > largest) {
        ::operator delete(memory);
        return;
    }
    size_t index = (size + granule - 1) / granule;
    Pools& p = pools();
    std::lock_guard lock(p.mutex);
    auto* place = static_cast<FreePlace*>(memory);
    place->next = p.free[index];
    p.free[index] = place;
}

}  // namespace Engine::ComponentMemory
