/*
 * Reads and writes an engine curve as a list of short number lists. Reading reports a faulty key
 * to the load context and goes on with the others, while writing uses the short form for keys
 * whose tangents are both zero.
 */
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Data/Codec.h"
#include "Engine/Values/Curve.h"

// A curve in data is a list of keys, each [time, value] or [time, value, inTangent, outTangent]:
//     SizeOverLifetime: [[0, 0.2], [0.3, 1], [1, 0]]
template <>
struct Engine::Codec<Engine::Curve> {
    static std::string Name() { return "curve"; }
    static void Read(const DataNode& node, Curve& value, LoadContext& context) {
        // On this error the value keeps what it held before the call.
        if (!node.IsSequence()) {
            context.Error(node, "expected a curve as a list of keys [time, value]");
            return;
        }
        std::vector<Keyframe> keys;
        for (const DataNode& item : node.Items()) {
            // Anything that is not a list counts as 0 entries, so a lone number and a list of
            // three fail the same test.
            const size_t count = item.IsSequence() ? item.Items().size() : 0;
            if (count != 2 && count != 4) {
                context.Error(item,
                              "expected a key as [time, value] or [time, value, inTangent, outTangent]");
                continue;
            }
            // Tangents left out stay zero: [0.3, 1] becomes the key {0.3, 1, 0, 0}. That is why
            // Write may drop a pair of zeros and lose nothing.
            float numbers[4] = {0, 0, 0, 0};
            for (size_t i = 0; i < count; ++i)
                Codec<float>::Read(item.Items()[i], numbers[i], context);
            if (std::isnan(numbers[0])) {
                context.Error(item, "a key's time must be a number");
                continue;
            }
            keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
        }
        value = Curve(std::move(keys));
    }
    static void Write(const Curve& value, DataNode& node) {
        node = DataNode::Sequence();
        for (const Keyframe& key : value.Keys()) {
            DataNode item;
            if (key.inTangent == 0 && key.outTangent == 0) {
                Codec<glm::vec2>::Write({key.time, key.value}, item);
            } else {
                Codec<glm::vec4>::Write({key.time, key.value, key.inTangent, key.outTangent}, item);
            }
            node.Add(std::move(item));
        }
    }
};
