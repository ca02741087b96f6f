// Reads glTF 2.0 files through tinygltf, a parser of the format's JSON and binary containers. It is
// kept to this file: the rest of the engine sees only ModelData. Everything the file says is checked
// before use (accessor ranges, index and joint bounds), since a broken model must give an error, not
// a crash.
#include "Engine/Models/GltfLoader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <string>

#include <glm/gtx/matrix_decompose.hpp>

#include "Engine/Render/MeshRenderer.h"

namespace Engine {
namespace {

using Doc = tinygltf::Model;

/// The file's space is right-handed with x to the model's left; ours has x to the right.
glm::vec3 mirrored(glm::vec3 v) {
    return {-v.x, v.y, v.z};
}
// The constructor takes w first. Mirroring x leaves turns about x as they are and reverses those
// about y and z: a quarter turn about y, (0.707, 0, 0.707, 0), becomes (0.707, 0, -0.707, 0).
glm::quat mirrored(glm::quat q) {
    return {q.w, q.x, -q.y, -q.z};
}
// The flip undoes itself, so applying it on both sides expresses the same transform in mirrored
// space. A translation of (2, 0, 0) becomes (-2, 0, 0), and a plain scale stays as it is.
glm::mat4 mirrored(const glm::mat4& m) {
    const glm::mat4 flip = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));
    return flip * m * flip;
}

// Copies accessor data out of the parsed document into packed arrays, checking it on the way. It
// keeps a reference to the document, which must therefore outlive it, and puts the file name in
// front of each error.
class Reader {
public:
    Reader(const Doc& doc, std::string file) : _doc(doc), _file(std::move(file)) {}

    // Never returns, so the code after a failed check can rely on what was checked.
    [[noreturn]] void Fail(const std::string& what) const { throw ModelError(_file + ": " + what); }

    /// An accessor's values as floats, `width` per element, with normalised integers scaled to 0..1.
    std::vector<float> Floats(int index, int width, const char* what) const {
        const tinygltf::Accessor& a = Accessor(index, what);
        if (tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)) != width)
            Fail(std::string(what) + " has " + std::to_string(tinygltf::GetNumComponentsInType(a.type)) +
                 " numbers per element, not " + std::to_string(width));
        std::vector<float> out(a.count * width);
        // Walk deals with strides and offsets; the result is packed, with component c of element e
        // at e * width + c.
        Walk(a, width, what, [&](size_t element, int component, const unsigned char* p) {
            float v = 0;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT:
                    // Copied bytewise because the position in the buffer need not be aligned for a
                    // float.
                    std::memcpy(&v, p, 4);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    // A byte of 128 becomes about 0.502 when normalised and 128.0 when not.
                    v = *p / (a.normalized ? 255.0f : 1.0f);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, p, 2);
                    v = s / (a.normalized ? 65535.0f : 1.0f);
                    break;
                }
                default:
                    // Signed and 32-bit integers end up here.
                    Fail(std::string(what) + " has a number type this engine does not read");
            }
            out[element * width + component] = v;
        });
        return out;
    }

    /// An accessor of whole numbers (indices, joints), `width` per element.
    std::vector<uint32_t> Integers(int index, int width, const char* what) const {
        // Works like Floats but widens each value to 32 bits and takes no notice of the normalised
        // flag.
        const tinygltf::Accessor& a = Accessor(index, what);
        if (tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type)) != width)
            Fail(std::string(what) + " has the wrong number of values per element");
        std::vector<uint32_t> out(a.count * width);
        Walk(a, width, what, [&](size_t element, int component, const unsigned char* p) {
            uint32_t v = 0;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    v = *p;
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    uint16_t s;
                    std::memcpy(&s, p, 2);
                    v = s;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                    std::memcpy(&v, p, 4);
                    break;
                default:
                    Fail(std::string(what) + " is not of whole numbers");
            }
            out[element * width + component] = v;
        });
        return out;
    }

private:
    const tinygltf::Accessor& Accessor(int index, const char* what) const {
        if (index < 0 || static_cast<size_t>(index) >= _doc.accessors.size())
            Fail(std::string(what) + " names accessor " + std::to_string(index) + ", which does not exist");
        return _doc.accessors[index];
    }

    /// Calls `visit` for each component of each element, after checking they all lie in the buffer.
    template <class F>
    void Walk(const tinygltf::Accessor& a, int width, const char* what, F visit) const {
        // A sparse accessor keeps replacement values in a separate place. Reading only its buffer
        // view would give wrong numbers without any sign of it, so it is refused.
        if (a.sparse.isSparse) Fail(std::string(what) + " is sparse, which this engine does not read");
        if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= _doc.bufferViews.size())
            Fail(std::string(what) + " has no buffer view");
        const tinygltf::BufferView& view = _doc.bufferViews[a.bufferView];
        if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= _doc.buffers.size())
            Fail(std::string(what) + " has no buffer");
        const std::vector<unsigned char>& data = _doc.buffers[view.buffer].data;
        const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
        if (componentSize <= 0) Fail(std::string(what) + " has an unknown number type");
        const size_t elementSize = static_cast<size_t>(componentSize) * width;
        // A stride of 0 means the elements lie back to back. Otherwise the view is interleaved:
        // positions of 12 bytes may start 32 bytes apart.
        const size_t stride = view.byteStride ? view.byteStride : elementSize;
        const size_t start = view.byteOffset + a.byteOffset;
        // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
        // stride 32 need 2 * 32 + 12 = 76. A count of 0 is treated apart because count - 1 would
        // wrap around.
        const size_t needed = a.count == 0 ? 0 : stride * (a.count - 1) + elementSize;
        // The range has to fit both the view and the buffer behind it. A stride shorter than an
        // element would make neighbours overlap.
        if (a.byteOffset + needed > view.byteLength || start + needed > data.size() || stride < elementSize)
            Fail(std::string(what) + " reaches past the end of its buffer");
        for (size_t e = 0; e < a.count; ++e)
            for (int c = 0; c < width; ++c)
                visit(e, c, &data[start + e * stride + static_cast<size_t>(c) * componentSize]);
    }

    const Doc& _doc;
    std::string _file;
};

// Returns null for a missing texture or a picture in a form not handled here, so the model still
// loads, only without that texture.
std::shared_ptr<const Image> readImage(const Doc& doc, int textureIndex) {
    if (textureIndex < 0 || static_cast<size_t>(textureIndex) >= doc.textures.size()) return nullptr;
    const int source = doc.textures[textureIndex].source;
    if (source < 0 || static_cast<size_t>(source) >= doc.images.size()) return nullptr;
    const tinygltf::Image& picture = doc.images[source];
    // Negative sizes are raised to 0 first; converted to size_t as they are, they would become
    // huge.
    const size_t pixels = static_cast<size_t>(std::max(picture.width, 0)) * std::max(picture.height, 0);
    // Takes 8 bits per channel and at least three channels, and requires all the pixel bytes to be
    // present, since the loop below reads without further checks.
    if (pixels == 0 || picture.bits != 8 || picture.component < 3 ||
        picture.image.size() < pixels * picture.component)
        return nullptr;
    auto image = std::make_shared<Image>();
    image->width = picture.width;
    image->height = picture.height;
    image->pixels.resize(pixels * 4);
    for (size_t i = 0; i < pixels; ++i) {
        // The result has four channels whatever the source has; an RGB picture gets alpha 255. A 2
        // by 2 RGB picture goes from 12 bytes to 16.
        for (int c = 0; c < 4; ++c)
            image->pixels[i * 4 + c] = c < picture.component ? picture.image[i * picture.component + c] : 255;
    }
    return image;
}

Material readMaterial(const Doc& doc, int index, bool hasColors) {
    Material material;
    // Set before the index is checked, so a primitive without a material still shows its vertex
    // colours.
    material.vertexColors = hasColors;
    if (index < 0 || static_cast<size_t>(index) >= doc.materials.size()) return material;
    const auto& pbr = doc.materials[index].pbrMetallicRoughness;
    if (pbr.baseColorFactor.size() == 4) {
        material.baseColor =
            Color{static_cast<float>(pbr.baseColorFactor[0]), static_cast<float>(pbr.baseColorFactor[1]),
                  static_cast<float>(pbr.baseColorFactor[2]), static_cast<float>(pbr.baseColorFactor[3])};
    }
    material.texture = readImage(doc, pbr.baseColorTexture.index);
    return material;
}

// Turns one primitive into a mesh and its material. Only positions are required; each other
// attribute must have as many elements as they have. The indices are swapped and checked before
// normals are worked out from them.
ModelPart readPart(const Reader& read, const Doc& doc, const tinygltf::Primitive& primitive,
                   const std::string& name) {
    // The code below takes indices in threes, which would misread strips, fans and lines.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) read.Fail("mesh '" + name + "' is not made of triangles");
    // Gives -1 for an attribute the primitive lacks, which the tests below use as "absent".
    auto attribute = [&](const char* key) {
        auto it = primitive.attributes.find(key);
        return it == primitive.attributes.end() ? -1 : it->second;
    };
    if (attribute("POSITION") < 0) read.Fail("mesh '" + name + "' has no positions");
    auto mesh = std::make_shared<Mesh>();
    const std::vector<float> positions = read.Floats(attribute("POSITION"), 3, "POSITION");
    // The vertex count against which the other attributes and the indices are measured.
    const size_t count = positions.size() / 3;
    for (size_t i = 0; i < count; ++i)
        mesh->positions.push_back(
            mirrored(glm::vec3(positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2])));
    auto sameCount = [&](const std::vector<float>& values, int width, const char* what) {
        if (values.size() != count * width)
            read.Fail("mesh '" + name + "': " + what + " does not match the positions");
    };
    if (attribute("NORMAL") >= 0) {
        const std::vector<float> n = read.Floats(attribute("NORMAL"), 3, "NORMAL");
        sameCount(n, 3, "NORMAL");
        for (size_t i = 0; i < count; ++i)
            mesh->normals.push_back(mirrored(glm::vec3(n[i * 3], n[i * 3 + 1], n[i * 3 + 2])));
    }
    if (int colors = attribute("COLOR_0"); colors >= 0) {
        // Colours come as RGB or RGBA. Any type without four components is asked for as three, and
        // Floats then refuses it if it has some other number.
        const int width = tinygltf::GetNumComponentsInType(doc.accessors.at(colors).type) == 4 ? 4 : 3;
        const std::vector<float> c = read.Floats(colors, width, "COLOR_0");
        sameCount(c, width, "COLOR_0");
        for (size_t i = 0; i < count; ++i)
            mesh->colors.push_back(
                {c[i * width], c[i * width + 1], c[i * width + 2], width == 4 ? c[i * width + 3] : 1.0f});
    }
    if (attribute("TEXCOORD_0") >= 0) {
        const std::vector<float> uv = read.Floats(attribute("TEXCOORD_0"), 2, "TEXCOORD_0");
        sameCount(uv, 2, "TEXCOORD_0");
        for (size_t i = 0; i < count; ++i)
            mesh->uvs.emplace_back(uv[i * 2], uv[i * 2 + 1]);
    }
    if (attribute("JOINTS_0") >= 0) {
        const std::vector<uint32_t> j = read.Integers(attribute("JOINTS_0"), 4, "JOINTS_0");
        const std::vector<float> w = attribute("WEIGHTS_0") >= 0
                                         ? read.Floats(attribute("WEIGHTS_0"), 4, "WEIGHTS_0")
                                         : std::vector<float>();
        // Joints without weights fail here too, because the weight list is then empty.
        if (j.size() != count * 4 || w.size() != count * 4)
            read.Fail("mesh '" + name + "': JOINTS_0 and WEIGHTS_0 must both match the positions");
        for (size_t i = 0; i < count; ++i) {
            glm::u8vec4 joints;
            glm::vec4 weights(w[i * 4], w[i * 4 + 1], w[i * 4 + 2], w[i * 4 + 3]);
            for (int k = 0; k < 4; ++k) {
                // Checked before the value is narrowed to a byte, where 256 would turn into 0.
                // MaxJoints must therefore stay at 256 or below.
                if (j[i * 4 + k] >= static_cast<uint32_t>(MeshRenderer::MaxJoints))
                    read.Fail("mesh '" + name + "' names joint " + std::to_string(j[i * 4 + k]) +
                              ", past the " + std::to_string(MeshRenderer::MaxJoints) + " a skin may have");
                joints[k] = static_cast<uint8_t>(j[i * 4 + k]);
            }
            const float sum = weights.x + weights.y + weights.z + weights.w;
            mesh->joints.push_back(joints);
            // Weights are scaled to add up to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). If
            // they add up to 0, the vertex follows its first joint alone, which also avoids
            // dividing by zero.
            mesh->weights.push_back(sum > 0 ? weights / sum : glm::vec4(1, 0, 0, 0));
        }
    }
    if (primitive.indices >= 0) {
        mesh->indices = read.Integers(primitive.indices, 1, "indices");
    } else {
        // Without indices, the vertices form triangles in the order they are stored.
        for (uint32_t i = 0; i < count; ++i)
            mesh->indices.push_back(i);
    }
    // Has to hold before the swap below, which would otherwise leave a last, incomplete triangle
    // unturned.
    if (mesh->indices.size() % 3) read.Fail("mesh '" + name + "' has indices that are not whole triangles");
    // Mirroring turns each triangle's front inwards; swapping two corners turns it back out.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
        std::swap(mesh->indices[i + 1], mesh->indices[i + 2]);
    // Must come before the normals are built, as that step uses the indices to reach into the
    // positions.
    for (uint32_t index : mesh->indices)
        if (index >= count)
            read.Fail("mesh '" + name + "' has index " + std::to_string(index) + ", past its " +
                      std::to_string(count) + " vertices");
    if (mesh->normals.empty()) {
        // Each vertex takes the sum of the faces around it.
        mesh->normals.assign(count, glm::vec3(0));
        // The cross product is as long as twice the triangle's area, so large faces count for more
        // in the sum. The corners are already swapped here, so the normals match the final
        // winding.
        for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
            const glm::vec3 a = mesh->positions[mesh->indices[i]], b = mesh->positions[mesh->indices[i + 1]],
                            c = mesh->positions[mesh->indices[i + 2]];
            for (int k = 0; k < 3; ++k)
                mesh->normals[mesh->indices[i + k]] += glm::cross(b - a, c - a);
        }
        // A vertex that no face uses, or whose faces cancel out, has no direction to normalise and
        // gets straight up instead.
        for (glm::vec3& n : mesh->normals)
            n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
    }
    return {mesh, readMaterial(doc, primitive.material, !mesh->colors.empty())};
}

ModelNode readNode(const Reader& read, const Doc& doc, const tinygltf::Node& node, size_t index) {
    ModelNode out;
    // An unnamed node with index 7 becomes "Node7". The name matters beyond display, since
    // readClip refers to nodes by it.
    out.name = node.name.empty() ? "Node" + std::to_string(index) : node.name;
    // For a mesh or skin, -1 means the node has none and is passed on as it is; an index past the
    // end of the list is an error.
    auto inRange = [&](int i, size_t size, const char* what) {
        if (i >= 0 && static_cast<size_t>(i) >= size)
            read.Fail("node '" + out.name + "' names " + what + " " + std::to_string(i) +
                      ", which does not exist");
        return i;
    };
    out.mesh = inRange(node.mesh, doc.meshes.size(), "mesh");
    out.skin = inRange(node.skin, doc.skins.size(), "skin");
    for (int child : node.children)
        out.children.push_back(inRange(child, doc.nodes.size(), "child"));
    // A node with a matrix is read from that alone; its separate translation, rotation and scale
    // are not looked at.
    if (node.matrix.size() == 16) {
        glm::mat4 m;
        // Both glTF and glm store columns one after another, so element 12 lands in m[3][0], the x
        // of the translation.
        for (int i = 0; i < 16; ++i)
            m[i / 4][i % 4] = static_cast<float>(node.matrix[i]);
        glm::vec3 skew;
        glm::vec4 perspective;
        // Skew and perspective are split off and dropped, because a ModelNode holds only position,
        // rotation and scale.
        glm::decompose(mirrored(m), out.scale, out.rotation, out.position, skew, perspective);
        return out;
    }
    if (node.translation.size() == 3)
        out.position = mirrored(glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
    if (node.rotation.size() == 4)
        out.rotation = glm::normalize(
            mirrored(glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                               static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]))));
    // Scale needs no mirroring, as its factors lie along the axes and have no handedness.
    if (node.scale.size() == 3) out.scale = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
    return out;
}

// The joints of a skin are node indices. The joint numbers in a vertex are positions in this list,
// not node indices, so its order must be kept.
ModelSkin readSkin(const Reader& read, const Doc& doc, const tinygltf::Skin& skin) {
    ModelSkin out;
    if (skin.joints.size() > static_cast<size_t>(MeshRenderer::MaxJoints))
        read.Fail("skin '" + skin.name + "' has " + std::to_string(skin.joints.size()) +
                  " joints, more than " + std::to_string(MeshRenderer::MaxJoints));
    for (int joint : skin.joints) {
        if (joint < 0 || static_cast<size_t>(joint) >= doc.nodes.size())
            read.Fail("skin '" + skin.name + "' names a missing joint");
        out.joints.push_back(joint);
    }
    // Identity matrices stand in when the file gives none.
    out.inverseBindMatrices.assign(out.joints.size(), glm::mat4(1));
    if (skin.inverseBindMatrices >= 0) {
        const std::vector<float> m = read.Floats(skin.inverseBindMatrices, 16, "inverse bind matrices");
        // Each joint takes 16 floats, so a skin of 20 joints needs 320.
        if (m.size() != out.joints.size() * 16)
            read.Fail("skin '" + skin.name + "' has a matrix count unlike its joints'");
        for (size_t j = 0; j < out.joints.size(); ++j) {
            glm::mat4 matrix;
            for (int i = 0; i < 16; ++i)
                matrix[i / 4][i % 4] = m[j * 16 + i];
            // Vertices and nodes are mirrored as well; a matrix left in the file's space would no
            // longer cancel the joint's bind pose.
            out.inverseBindMatrices[j] = mirrored(matrix);
        }
    }
    return out;
}

// Events are read from the animation's free-form extras, for example {"events": [{"function":
// "Step", "time": 0.4}]}. An entry without a function name is passed over, and a missing time or
// argument leaves the event's default.
std::vector<AnimationEvent> readEvents(const tinygltf::Value& extras) {
    std::vector<AnimationEvent> events;
    if (!extras.Has("events") || !extras.Get("events").IsArray()) return events;
    const tinygltf::Value& list = extras.Get("events");
    for (size_t i = 0; i < list.ArrayLen(); ++i) {
        const tinygltf::Value& e = list.Get(static_cast<int>(i));
        if (!e.IsObject() || !e.Has("function") || !e.Get("function").IsString()) continue;
        AnimationEvent event;
        event.function = e.Get("function").Get<std::string>();
        if (e.Has("time") && e.Get("time").IsNumber())
            event.time = static_cast<float>(e.Get("time").GetNumberAsDouble());
        if (e.Has("argument") && e.Get("argument").IsString())
            event.argument = e.Get("argument").Get<std::string>();
        events.push_back(std::move(event));
    }
    // Stable, so that events at the same time keep their order from the file.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return events;
}

// Takes the finished nodes rather than the document's, because channels use the names that
// readNode settled on.
std::shared_ptr<const AnimationClip> readClip(const Reader& read, const tinygltf::Animation& animation,
                                              const std::vector<ModelNode>& nodes, size_t index) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = animation.name.empty() ? "Clip" + std::to_string(index) : animation.name;
    for (const tinygltf::AnimationChannel& c : animation.channels) {
        using Property = AnimationChannel::Property;
        AnimationChannel channel;
        if (c.target_path == "translation") {
            channel.property = Property::Translation;
        } else if (c.target_path == "rotation") {
            channel.property = Property::Rotation;
        } else if (c.target_path == "scale") {
            channel.property = Property::Scale;
        } else {
            continue;  // morph weights: nothing here to move
        }
        if (c.target_node < 0 || static_cast<size_t>(c.target_node) >= nodes.size())
            read.Fail("clip '" + clip->name + "' moves a node that does not exist");
        if (c.sampler < 0 || static_cast<size_t>(c.sampler) >= animation.samplers.size())
            read.Fail("clip '" + clip->name + "' names a missing sampler");
        const tinygltf::AnimationSampler& sampler = animation.samplers[c.sampler];
        channel.target = nodes[c.target_node].name;
        // CUBICSPLINE also ends up as Linear: its tangents are skipped below and only the key
        // values remain.
        channel.interpolation = sampler.interpolation == "STEP" ? AnimationChannel::Interpolation::Step
                                                                : AnimationChannel::Interpolation::Linear;
        channel.times = read.Floats(sampler.input, 1, "clip times");
        // Keys may share a time but not go back. This order is also what makes the last time the
        // greatest when the clip's length is taken below.
        if (!std::is_sorted(channel.times.begin(), channel.times.end()))
            read.Fail("clip '" + clip->name + "' has times out of order");
        const int width = channel.property == Property::Rotation ? 4 : 3;
        const std::vector<float> v = read.Floats(sampler.output, width, "clip values");
        // A cubic spline holds an in-tangent, a value and an out-tangent per key; the value is kept.
        const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        // Five rotation keys need 5 * 4 = 20 floats, or 60 as a cubic spline.
        if (v.size() != channel.times.size() * width * perKey)
            read.Fail("clip '" + clip->name + "' has a value count unlike its time count");
        for (size_t k = 0; k < channel.times.size(); ++k) {
            // Steps over the in-tangent of a spline key: for key 2 of a translation the value
            // starts at (2 * 3 + 1) * 3 = 21, without a spline at 2 * 3 = 6.
            const float* p = &v[(k * perKey + (perKey == 3 ? 1 : 0)) * width];
            if (channel.property == Property::Rotation) {
                const glm::quat q = mirrored(glm::quat(p[3], p[0], p[1], p[2]));
                // Stored as x, y, z, w again, the file's order and not that of the glm
                // constructor. The other two properties leave the fourth number at 0.
                channel.values.emplace_back(q.x, q.y, q.z, q.w);
            } else if (channel.property == Property::Translation) {
                channel.values.emplace_back(mirrored(glm::vec3(p[0], p[1], p[2])), 0);
            } else {
                channel.values.emplace_back(p[0], p[1], p[2], 0);
            }
        }
        // The clip lasts as long as its longest channel; a channel without keys adds nothing.
        if (!channel.times.empty()) clip->length = std::max(clip->length, channel.times.back());
        clip->channels.push_back(std::move(channel));
    }
    clip->events = readEvents(animation.extras);
    return clip;
}

}  // namespace

// Reads meshes, nodes and skins first, then checks how they fit together, and then reads the
// clips, which need the nodes. Any fault found by these steps is thrown as a ModelError. The
// result holds its own data, so the parsed document can go when the function returns.
std::shared_ptr<const ModelData> LoadGltf(const std::filesystem::path& file) {
    Doc doc;
    tinygltf::TinyGLTF parser;
    std::string error, warning;
    // The extension alone decides: ".glb" goes to the binary parser, everything else to the JSON
    // one.
    const bool binary = file.extension() == ".glb";
    const bool ok = binary ? parser.LoadBinaryFromFile(&doc, &error, &warning, file.string())
                           : parser.LoadASCIIFromFile(&doc, &error, &warning, file.string());
    const std::string shown = file.filename().string();
    if (!ok) throw ModelError(shown + ": " + (error.empty() ? "cannot be read as glTF" : error));
    const Reader read(doc, shown);
    auto model = std::make_shared<ModelData>();
    for (const tinygltf::Mesh& mesh : doc.meshes) {
        std::vector<ModelPart> parts;
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            parts.push_back(readPart(read, doc, primitive, mesh.name));
        model->meshes.push_back(std::move(parts));
    }
    for (size_t i = 0; i < doc.nodes.size(); ++i)
        model->nodes.push_back(readNode(read, doc, doc.nodes[i], i));
    for (const tinygltf::Skin& skin : doc.skins)
        model->skins.push_back(readSkin(read, doc, skin));
    // Can only be checked now, because a mesh doesn't know its skin: a node brings the two
    // together, and several nodes may pair one mesh with different skins. With 20 joints in the
    // skin, joint 19 passes and 20 fails. Joints with zero weight are checked as well.
    for (const ModelNode& node : model->nodes) {
        if (node.mesh < 0 || node.skin < 0) continue;
        const size_t joints = model->skins[node.skin].joints.size();
        for (const ModelPart& part : model->meshes[node.mesh])
            for (glm::u8vec4 j : part.mesh->joints)
                if (std::max({j.x, j.y, j.z, j.w}) >= joints)
                    read.Fail("node '" + node.name + "' has a vertex moved by a joint its skin lacks");
    }
    for (size_t i = 0; i < doc.animations.size(); ++i)
        model->clips.push_back(readClip(read, doc.animations[i], model->nodes, i));
    // The roots are those of the default scene, else every node that is nobody's child.
    const int sceneIndex = doc.defaultScene >= 0 ? doc.defaultScene : 0;
    if (static_cast<size_t>(sceneIndex) < doc.scenes.size()) {
        // A root index that names no node is left out rather than failing the model.
        for (int root : doc.scenes[sceneIndex].nodes)
            if (root >= 0 && static_cast<size_t>(root) < model->nodes.size()) model->roots.push_back(root);
    } else {
        // Marks every node that appears in a child list; those left unmarked are the roots.
        std::vector<bool> isChild(model->nodes.size());
        for (const ModelNode& node : model->nodes)
            for (int child : node.children)
                isChild[child] = true;
        for (size_t i = 0; i < model->nodes.size(); ++i)
            if (!isChild[i]) model->roots.push_back(static_cast<int>(i));
    }
    return model;
}

}  // namespace Engine
