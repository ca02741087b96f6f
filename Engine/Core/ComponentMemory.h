#pragma once
#include <cstddef>

namespace Engine {

/// Places are 8-byte aligned; components that need more use the class's aligned new instead.
/// Keeps components of one size side by side in large blocks, so the per-frame loops walk memory in
/// order instead of hopping across the heap. Freed places are reused by the next component of that
/// size. Sanitizer builds use the plain heap, so every use after free is still caught.
namespace ComponentMemory {
void* Allocate(size_t size);
void Release(void* memory, size_t size) noexcept;
}  // namespace ComponentMemory

}  // namespace Engine
