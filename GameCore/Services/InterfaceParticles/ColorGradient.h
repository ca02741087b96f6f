#pragma once
#include <vector>

#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"

namespace GameCore {

/// Colour and alpha along a span from 0 to 1, blended straight between its keys and held beyond the
/// first and last; white without keys.
///     ColorOverLifetime: {keys: [{time: 0, color: [1, 1, 1, 0]}, {time: 0.2, color: [1, 0.8, 0.3]}]}
struct ColorGradient {
    struct Key {
        static void Describe(Engine::Type<Key>& type);
        float time = 0;
        Engine::Color color = Engine::Color::White;
    };
    static void Describe(Engine::Type<ColorGradient>& type);

    /// The keys may be in any order.
    Engine::Color Evaluate(float t) const;

    std::vector<Key> keys;
};

}  // namespace GameCore
