#pragma once
#include <string>
#include <vector>

namespace Tests {

/// One keyed property of the bone in a small test model, as glTF writes it (x to the model's left).
struct KeyedChannel {
    std::string path;  // translation, rotation or scale
    std::string interpolation = "LINEAR";
    std::vector<float> times;
    std::vector<float> values;  // 3 or 4 per key
};

struct TestClip {
    std::string name;
    std::vector<KeyedChannel> channels;
    std::string extras;  // JSON for the animation's extras, or empty
};

/// A glTF text with its buffer inside: a node "Root" holding a node "Bone", one triangle under Root
/// with `indices`, and the clips, which move Bone.
std::string TestGltf(const std::vector<TestClip>& clips, std::vector<int> indices = {0, 1, 2});

}  // namespace Tests
