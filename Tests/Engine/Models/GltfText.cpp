/*
 * Writes a small glTF document as text, complete with its binary data. Triangle, indices and clip
 * keys are appended to one byte string, and each run of bytes gets a view and an accessor that the
 * rest of the document refers to by number. The document is put together last, because the
 * buffer's length and its base64 text are only final once everything has been added.
 */
#include "Tests/Engine/Models/GltfText.h"

#include <cstring>

#include <nlohmann/json.hpp>

namespace Tests {
namespace {

// Turns each three bytes into four digits of six bits and fills a short last group with '='. The
// single byte "A" is 65, so n is 65 << 16; the first two digits are both 16, which is 'Q', and the
// result is "QQ==".
std::string base64(const std::string& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // The cast to an unsigned byte comes first: a char may be signed, and a negative one would
        // spill ones over the bits above it.
        uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
        // A group has at least one byte, which fills the first two digits. Digit 2 needs the
        // second byte and digit 3 the third.
        for (size_t k = 0; k < 4; ++k)
            out += k < 2 || i + k - 1 < bytes.size() ? digits[(n >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

}  // namespace

// The indices are written as given, without a check, so that tests can ask for a broken model.
// They are stored in 16 bits.
std::string TestGltf(const std::vector<TestClip>& clips, std::vector<int> indices) {
    using nlohmann::json;
    std::string buffer;
    json views = json::array(), accessors = json::array();
    auto add = [&](const void* data, size_t bytes, int component, const char* type, size_t count) {
        // Starts each view at a multiple of 4, as its floats need. The triangle takes 36 bytes and
        // three indices 6, so the next view begins at 44 and not at 42.
        while (buffer.size() % 4)
            buffer += '\0';
        views.push_back({{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", bytes}});
        buffer.append(static_cast<const char*>(data), bytes);
        accessors.push_back({{"bufferView", views.size() - 1},
                             {"componentType", component},
                             {"count", count},
                             {"type", type}});
        // The number of the accessor just added, by which samplers and the mesh refer to the data.
        return accessors.size() - 1;
    };
    const float triangle[] = {0, 0, 0, 0, 1, 0, 1, 0, 0};
    // 5126 and 5123 are glTF's codes for float and unsigned 16-bit numbers, and must agree with
    // the type of the data passed in.
    const size_t positions = add(triangle, sizeof triangle, 5126, "VEC3", 3);
    std::vector<uint16_t> shortIndices(indices.begin(), indices.end());
    const size_t indexAccessor =
        add(shortIndices.data(), shortIndices.size() * 2, 5123, "SCALAR", shortIndices.size());
    json animations = json::array();
    for (const TestClip& clip : clips) {
        json samplers = json::array(), channels = json::array();
        for (const KeyedChannel& c : clip.channels) {
            // A rotation is a quaternion with four numbers for each key; translation and scale
            // have three.
            const size_t width = c.path == "rotation" ? 4 : 3;
            const size_t in = add(c.times.data(), c.times.size() * 4, 5126, "SCALAR", c.times.size());
            const size_t out = add(c.values.data(), c.values.size() * 4, 5126, width == 4 ? "VEC4" : "VEC3",
                                   c.values.size() / width);
            samplers.push_back({{"input", in}, {"output", out}, {"interpolation", c.interpolation}});
            // Node 1 is Bone, by its place in the node list below; moving it there would make the
            // clips drive another node.
            channels.push_back(
                {{"sampler", samplers.size() - 1}, {"target", {{"node", 1}, {"path", c.path}}}});
        }
        json animation = {{"name", clip.name}, {"samplers", samplers}, {"channels", channels}};
        // Text that is not valid JSON makes parse throw. Without extras the key is left out
        // altogether.
        if (!clip.extras.empty()) animation["extras"] = json::parse(clip.extras);
        animations.push_back(animation);
    }
    // Things refer to each other by position: Root's children 1 and 2 are Bone and Shape, and
    // Shape's mesh 0 is the triangle.
    json doc = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0}}}}},
        {"nodes",
         {{{"name", "Root"}, {"children", {1, 2}}}, {{"name", "Bone"}}, {{"name", "Shape"}, {"mesh", 0}}}},
        {"meshes",
         {{{"name", "Triangle"},
           {"primitives", {{{"attributes", {{"POSITION", positions}}}, {"indices", indexAccessor}}}}}}},
        {"animations", animations},
        {"buffers",
         {{{"byteLength", buffer.size()},
           {"uri", "data:application/octet-stream;base64," + base64(buffer)}}}},
        {"bufferViews", views},
        {"accessors", accessors},
    };
    return doc.dump();
}

}  // namespace Tests
