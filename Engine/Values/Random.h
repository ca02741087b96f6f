#pragma once
#include <cstdint>
namespace Engine {
class Random {
public:
    explicit Random(uint64_t seed) : _s(seed) {}

private:
    uint64_t _s;
};
}  // namespace Engine
