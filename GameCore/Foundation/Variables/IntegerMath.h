#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace GameCore::IntegerMath {

// Integer arithmetic on values that data and saves may set to anything: sums and products wrap
// around as 32-bit two's complement instead of overflowing.

inline int Add(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int Subtract(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int Multiply(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
/// Truncates toward zero; the one quotient that does not fit (the least int by -1) wraps.
inline int Divide(int a, int b) {
    if (b == 0) throw std::domain_error("integer division by zero");
    if (b == -1) return Subtract(0, a);
    return a / b;
}

/// Truncates toward zero, saturating at the ends of int; NaN gives 0.
inline int Truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace GameCore::IntegerMath
