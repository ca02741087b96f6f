#pragma once
#include <span>
#include <vector>

#include "GameCore/Foundation/Utilities/RandomStack.h"

namespace Hatchery::Utilities {

/// The framework's shuffle bag, which can also be filled from an array.
template <class T>
class RandomStack : public GameCore::RandomStack<T> {
public:
    using GameCore::RandomStack<T>::RandomStack;
    explicit RandomStack(std::span<const T> items)
        : GameCore::RandomStack<T>(std::vector<T>(items.begin(), items.end())) {}
};

}  // namespace Hatchery::Utilities
