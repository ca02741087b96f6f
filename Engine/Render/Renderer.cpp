/*
 * Draws each frame with OpenGL ES 3. Draw merges the static meshes again when the list of mesh
 * renderers has changed, runs DrawCamera for the live cameras in order of depth and puts the
 * screen interface on top. DrawCamera gathers its draws into one list, renders the shadow maps
 * from it, then the opaque meshes, outlines, sky, water, trails and particles, and last the world
 * interface. The passes share GL state, so each relies on the depth, blend, cull and texture
 * settings left by the one before. Uploaded meshes, textures and targets live in Gpu and are
 * reused between frames.
 */
#include "Engine/Render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Outline.h"
#include "Engine/Render/ParticlePictures.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Render/RendererShaders.h"
#include "Engine/Render/Sun.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Render/Terrain/Water.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/InterfaceRenderer.h"
#include "Engine/Values/Math.h"
#include "Engine/Window/Window.h"

namespace Engine {
namespace {

constexpr int shadowSize = 1024;
// Two shadow maps: a sharp one over the first metres in front of the camera, where the alpaca
// and the trees beside it stand, and a coarse one over the sun's whole shadow distance.
constexpr int cascades = 2;
// Metres. The near map spans twice this, 56 m over 1024 texels, so a texel is about 5.5 cm wide.
constexpr float nearShadowRadius = 28;
constexpr float batchCell = 64;  // metres: static meshes are merged per cell, so culling still helps

// The one vertex layout of all meshes on the GPU. The attribute slots 0 to 5 set in upload follow
// the order of these fields, so a change here needs the same change there and in the shaders.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    uint8_t color[4];
    glm::vec2 uv;
    glm::u8vec4 joints;
    glm::vec4 weights;
};

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

// Interleaves a mesh's separate arrays into one buffer. The positions set the vertex count; where
// another array is shorter, the vertex gets white, an upward normal, uv 0, or joint 0 at full
// weight. The result owns three GL objects and must be handed to release.
GpuMesh upload(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White;
        vertices[i] = {
            mesh.positions[i],
            i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0),
            {static_cast<uint8_t>(Clamp01(c.r) * 255 + 0.5f), static_cast<uint8_t>(Clamp01(c.g) * 255 + 0.5f),
             static_cast<uint8_t>(Clamp01(c.b) * 255 + 0.5f),
             static_cast<uint8_t>(Clamp01(c.a) * 255 + 0.5f)},
            i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0),
            i < mesh.joints.size() ? mesh.joints[i] : glm::u8vec4(0),
            i < mesh.weights.size() ? mesh.weights[i] : glm::vec4(1, 0, 0, 0)};
    }
    GpuMesh gpu;
    gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.ibo);
    // The vertex array records the index buffer bound while it is itself bound, so this must come
    // after glBindVertexArray and draws then need to bind only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(4);
    // Not normalised: the joints are indices, and joint 7 must arrive as 7.0 and not as 7/255.
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, joints)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, weights)));
    // Unbound so that a later index buffer binding cannot change this mesh's vertex array.
    glBindVertexArray(0);
    return gpu;
}

// Resets the handles to 0 after deleting. GL ignores the deletion of name 0, so releasing the same
// GpuMesh again does nothing.
void release(GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
    glDeleteVertexArrays(1, &gpu.vao);
    gpu = {};
}

/// A vertex of a trail or a particle, made anew every frame.
struct EffectVertex {
    // The effect vertex array feeds these fields to slots 0, 2 and 3, the slots that position,
    // colour and uv have in a mesh.
    glm::vec3 position;
    glm::u8vec4 color;
    glm::vec2 uv;
};

// Clamps, then rounds to the nearest byte: 0.5 gives 0.5 * 255 + 0.5 = 128. The clamp keeps the
// cast within a byte for colours brighter than 1.
glm::u8vec4 bytes(const Color& c) {
    return {static_cast<uint8_t>(Clamp01(c.r) * 255 + 0.5f), static_cast<uint8_t>(Clamp01(c.g) * 255 + 0.5f),
            static_cast<uint8_t>(Clamp01(c.b) * 255 + 0.5f), static_cast<uint8_t>(Clamp01(c.a) * 255 + 0.5f)};
}

/// The mesh with each vertex's normal averaged over every vertex at its place, so a flat-shaded
/// mesh's outline shell stays closed at its edges.
Mesh smoothed(const Mesh& mesh) {
    // At a cube's corner three flat faces meet with normals along x, y and z; their sum (1, 1, 1)
    // becomes about (0.58, 0.58, 0.58) for all three vertices. Pushed outwards they move together,
    // where the flat normals would tear the shell open.
    Mesh out = mesh;
    std::map<std::tuple<float, float, float>, glm::vec3> sums;
    // Places match only when their coordinates are exactly equal; vertices a rounding error apart
    // are averaged separately.
    auto key = [](glm::vec3 p) { return std::make_tuple(p.x, p.y, p.z); };
    for (size_t i = 0; i < mesh.positions.size() && i < mesh.normals.size(); ++i)
        sums[key(mesh.positions[i])] += mesh.normals[i];
    out.normals.resize(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 sum = sums[key(mesh.positions[i])];
        // Normals that cancel out, or a mesh without normals, leave a sum near zero that cannot be
        // normalised, so up stands in.
        out.normals[i] = Magnitude(sum) > 1e-6f ? Normalize(sum) : glm::vec3(0, 1, 0);
    }
    return out;
}

// Hands all the parts to GL as one source, in order, which lets a shared prelude go in front of
// several shaders. Throws with the driver's log when the result does not compile.
GLuint compile(GLenum kind, std::initializer_list<const char*> parts) {
    GLuint shader = glCreateShader(kind);
    std::vector<const char*> sources(parts);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.data(), nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("a shader does not compile: ") + log);
    }
    return shader;
}

/// A linked program and the places of its uniforms, looked up once by name.
struct Program {
    GLuint id = 0;
    // Locations are fixed once a program is linked, so they can be kept for its whole life.
    std::unordered_map<std::string, GLint> uniforms;

    // Compiles and links both stages, and throws with the driver's log if either step fails. It
    // has to run before At, which asks the linked program for its uniforms.
    void Build(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment) {
        const GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
        id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glLinkProgram(id);
        // The shaders are still attached here, so GL only marks them and frees them together with
        // the program.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048];
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            throw std::runtime_error(std::string("a shader program does not link: ") + log);
        }
    }
    // A name the program does not use gives -1, which is remembered like any other. GL ignores a
    // uniform set at -1, so one block of settings can serve programs that use different parts of
    // it.
    GLint At(const std::string& name) {
        auto it = uniforms.find(name);
        if (it == uniforms.end()) it = uniforms.emplace(name, glGetUniformLocation(id, name.c_str())).first;
        return it->second;
    }
    // This and the other Set overloads write to the program in use, whichever that is, so
    // glUseProgram(id) must come first.
    void Set(const std::string& name, const glm::mat4& m) {
        glUniformMatrix4fv(At(name), 1, GL_FALSE, glm::value_ptr(m));
    }
    void Set(const std::string& name, const glm::mat3& m) {
        glUniformMatrix3fv(At(name), 1, GL_FALSE, glm::value_ptr(m));
    }
    void Set(const std::string& name, glm::vec2 v) { glUniform2f(At(name), v.x, v.y); }
    void Set(const std::string& name, glm::vec3 v) { glUniform3f(At(name), v.x, v.y, v.z); }
    // Sends three parts and drops the alpha. Uniforms that need the alpha, such as uBaseColor and
    // uColor, are set with glUniform4f directly.
    void Set(const std::string& name, Color c) { glUniform3f(At(name), c.r, c.g, c.b); }
    void Set(const std::string& name, float f) { glUniform1f(At(name), f); }
    void Set(const std::string& name, int i) { glUniform1i(At(name), i); }
};

// The six planes of a view-projection matrix, facing inwards, used to skip bounds that lie wholly
// outside. It serves the camera's view and each shadow map's box alike.
struct Frustum {
    std::array<glm::vec4, 6> planes;

    explicit Frustum(const glm::mat4& m) {
        // glm stores columns, so row r is gathered from the r-th entry of each. A point is inside
        // while -w <= x, y, z <= w, and row 3 plus or minus row x, y or z gives the plane for each
        // of those bounds.
        auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = row(3) + row(axis);
            planes[axis * 2 + 1] = row(3) - row(axis);
        }
        // Divided by the normal's length, so that a plane gives distances in world units that can
        // be compared with a radius.
        for (glm::vec4& p : planes)
            p /= Magnitude(glm::vec3(p));
    }
    // False only when the sphere lies wholly behind one plane: with its centre 3 m behind, a
    // radius of 2 is rejected and one of 4 is kept. A sphere just past a corner can still pass,
    // which costs a draw but loses nothing visible.
    bool Sees(const BoundingSphere& s) const {
        for (const glm::vec4& p : planes) {
            if (Dot(glm::vec3(p), s.center) + p.w < -s.radius) return false;
        }
        return true;
    }
};

/// What one draw needs: a mesh on the GPU, where it stands, what it looks like.
struct DrawItem {
    const GpuMesh* mesh;
    glm::mat4 model;
    Material material;
    BoundingSphere bounds;  // world
    int layer;
    bool castsShadows;
    int64_t triangles;
    GLuint texture = 0;
    const std::vector<glm::mat4>* joints = nullptr;  // the renderer's, alive while the frame draws
    float distance = 0;                              // from the camera to the bounds
};

/// Textured and skinned meshes keep their own draw; only plain static ones merge.
bool merges(const MeshRenderer& r) {
    // RebuildBatches takes the renderers that pass this and DrawCamera gathers the ones that fail
    // it. Both must ask the same question, or a mesh would be drawn twice or not at all.
    return r.IsStatic() && !r.GetMaterial().texture && r.JointMatrices().empty();
}

/// Sets the skinning uniforms of the lit or depth program for one draw.
template <class P>
void setJoints(P& program, const std::vector<glm::mat4>* joints) {
    const bool skinned = joints && !joints->empty();
    // Set on every draw, since a uniform keeps its value and a plain mesh drawn after a skinned
    // one would otherwise be skinned too.
    program.Set("uSkinned", skinned ? 1.0f : 0.0f);
    if (!skinned) return;
    // Matrices beyond MaxJoints are left out, so that the upload does not run past that count.
    const auto count = static_cast<GLsizei>(std::min<size_t>(joints->size(), MeshRenderer::MaxJoints));
    glUniformMatrix4fv(program.At("uJoints[0]"), count, GL_FALSE, glm::value_ptr((*joints)[0]));
}

// Static meshes of one cell, layer, shadow setting and look, merged into a single draw. The
// vertices are already in world space, so a batch is drawn with an identity model matrix.
struct Batch {
    GpuMesh gpu;
    Material material;
    BoundingSphere bounds;
    int layer;
    bool castsShadows;
    int64_t triangles;
};

// The GL side of one RenderTexture. A framebuffer of 0 means nothing has been made for it yet,
// which is how TargetFor tells a new entry from one to resize.
struct Target {
    GLuint framebuffer = 0, color = 0, depth = 0;  // the colour is a texture, so it can be drawn
    int width = 0, height = 0;
};

// The first component of its kind, in order of enabling, whose Ref still holds; null when there is
// none. With two suns or skies enabled the one that joined first is used.
template <class T>
T* firstLive() {
    for (const Ref<T>& ref : RenderList<T>::Items())
        if (T* item = ref.Get()) return item;
    return nullptr;
}

}  // namespace

// All the GL objects the renderer owns, with the versions and keys that tell when one must be made
// again. The destructor deletes them one group at a time, so a new kind of object needs a line
// there too.
struct Renderer::Gpu {
    Program lit, depth, sky, water, effect, outline;
    // Has no attributes; the sky is drawn with it, three vertices without any buffer.
    GLuint emptyVao = 0;
    GLuint shadowFramebuffers[cascades] = {}, shadowTextures[cascades] = {};
    std::map<const Terrain*, GLuint> heightTextures;  // each water's grounds, made again when terrains change
    unsigned heightsVersion = ~0u;
    // Keyed by address, with a weak pointer beside each entry: it does not keep the mesh alive,
    // and it shows when the address belongs to something newer.
    std::unordered_map<const Mesh*, std::pair<std::weak_ptr<const Mesh>, GpuMesh>> meshes, outlineMeshes;
    std::unordered_map<const Image*, std::pair<std::weak_ptr<const Image>, GLuint>> textures;
    std::vector<Batch> batches;
    // Starts at a value the list's count does not begin with, so the first frame builds the
    // batches.
    unsigned batchVersion = ~0u;
    std::map<std::pair<uint32_t, uint32_t>, Target> targets;
    std::map<std::pair<uint32_t, uint32_t>, GpuMesh> waters;
    std::vector<DrawItem> items;
    // Identity until a sun has drawn its shadows; shareLighting passes them on in any case, with a
    // shadow strength of 0 when there is no sun.
    glm::mat4 lightViewProjections[cascades] = {glm::mat4(1), glm::mat4(1)};
    GLuint effectVao = 0, effectVbo = 0;
    size_t effectCapacity = 0;                 // vertices the buffer holds
    std::vector<EffectVertex> effectVertices;  // kept between frames, so drawing allocates nothing
    std::shared_ptr<const Image> softDot, heart;

    // Uploads a mesh at first use and returns the stored copy afterwards. An outline needs
    // smoothed normals, so it has its own cache and copy. The map is node-based, so references it
    // returned stay good while others are added; the items gathered by DrawCamera hold such
    // pointers.
    const GpuMesh& MeshFor(const std::shared_ptr<const Mesh>& mesh, bool forOutline = false) {
        auto& cache = forOutline ? outlineMeshes : meshes;
        auto it = cache.find(mesh.get());
        // The mesh once at this address has died and a new one has taken its place. Its old GPU
        // copy must go, or the new mesh would be drawn with the old one's shape.
        if (it != cache.end() && it->second.first.expired()) {
            release(it->second.second);
            cache.erase(it);
            it = cache.end();
        }
        if (it == cache.end())
            it = cache.emplace(mesh.get(), std::make_pair(mesh, upload(forOutline ? smoothed(*mesh) : *mesh)))
                     .first;
        return it->second.second;
    }

    /// Draws effectVertices as triangles with the effect program and the given picture.
    void DrawEffect(GLuint texture, Stats& stats) {
        if (effectVertices.empty()) return;
        glBindVertexArray(effectVao);
        glBindBuffer(GL_ARRAY_BUFFER, effectVbo);
        // Grows to at least double, so a slowly growing effect does not allocate each frame: from
        // 600 vertices, a need for 700 makes room for 1200. Below that, the data is written over
        // the start of the same buffer.
        if (effectVertices.size() > effectCapacity) {
            effectCapacity = std::max(effectVertices.size(), effectCapacity * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(effectCapacity * sizeof(EffectVertex)),
                         nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0,
                        static_cast<GLsizeiptr>(effectVertices.size() * sizeof(EffectVertex)),
                        effectVertices.data());
        // Unit 2 is the one uTexture names. Unit 0 is made active again because later code binds
        // without choosing a unit and expects it.
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, texture);
        glActiveTexture(GL_TEXTURE0);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(effectVertices.size()));
        ++stats.drawCalls;
        stats.triangles += static_cast<int64_t>(effectVertices.size() / 3);
    }

    // Uploads a picture with its mipmaps at first use and returns the stored texture afterwards. A
    // missing or empty image, or one whose byte count is not width * height * 4, gives 0, which
    // DrawCamera takes as untextured.
    GLuint TextureFor(const std::shared_ptr<const Image>& image) {
        if (!image || image->width <= 0 || image->height <= 0 ||
            image->pixels.size() != static_cast<size_t>(image->width) * image->height * 4)
            return 0;
        auto it = textures.find(image.get());
        if (it != textures.end() && it->second.first.expired()) {
            glDeleteTextures(1, &it->second.second);
            textures.erase(it);
            it = textures.end();
        }
        if (it != textures.end()) return it->second.second;
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image->pixels.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        textures.emplace(image.get(), std::make_pair(image, id));
        return id;
    }

    // Merges all static, plain meshes anew, baking each one's world matrix into its vertices. Draw
    // calls it only when a mesh renderer joins or leaves the list, so a static renderer moved or
    // recoloured in between keeps its old look until then.
    void RebuildBatches() {
        for (Batch& b : batches)
            release(b.gpu);
        batches.clear();
        std::map<std::tuple<int, int, int, bool, float, float, float, float, bool>, Mesh> merged;
        std::map<std::tuple<int, int, int, bool, float, float, float, float, bool>, Material> materials;
        for (const Ref<MeshRenderer>& ref : RenderList<MeshRenderer>::Items()) {
            const MeshRenderer* r = ref.Get();
            if (!r || !merges(*r) || !r->GetMesh()) continue;
            const glm::vec3 p = r->GetTransform().Position();
            const Material& m = r->GetMaterial();
            // Whatever is decided for a batch as a whole has to be part of the key: place, layer,
            // shadows and material. floor, unlike a cast, keeps the cells beside zero apart: x =
            // -10 falls in cell -1 and x = 10 in cell 0. A mesh goes whole into the cell of its
            // origin, even if it reaches beyond.
            const auto key = std::make_tuple(static_cast<int>(std::floor(p.x / batchCell)),
                                             static_cast<int>(std::floor(p.z / batchCell)),
                                             r->GetEntity().Layer(), r->CastsShadows(), m.baseColor.r,
                                             m.baseColor.g, m.baseColor.b, m.baseColor.a, m.vertexColors);
            merged[key].Append(*r->GetMesh(), r->GetTransform().LocalToWorld());
            materials[key] = m;
        }
        for (auto& [key, mesh] : merged) {
            batches.push_back({upload(mesh), materials[key], mesh.Bounds(), std::get<2>(key),
                               std::get<3>(key), static_cast<int64_t>(mesh.TriangleCount())});
        }
    }

    // The terrain's heights as a texture for the water shader. Each is uploaded once; when any
    // terrain joins or leaves, all are dropped and made again as they are asked for. An upload
    // binds to the active texture unit, so the caller chooses the unit first.
    GLuint HeightsOf(const Terrain& terrain) {
        if (heightsVersion != RenderList<Terrain>::Version()) {
            for (auto& [t, id] : heightTextures)
                glDeleteTextures(1, &id);
            heightTextures.clear();
            heightsVersion = RenderList<Terrain>::Version();
        }
        GLuint& id = heightTextures[&terrain];
        if (id) return id;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // Heights stand at the corners of the cells, one more than there are cells: a grid of 128
        // needs 129 a side.
        const int n = terrain.GridSize() + 1;
        // Half floats, because OpenGL ES 3 can blend linearly between them without an extension,
        // which it does not promise for full floats.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, n, n, 0, GL_RED, GL_FLOAT, terrain.Heights().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return id;
    }

    // Makes the framebuffer for a render texture at first use and gives it new storage when the
    // size has changed. Throws if the driver finds it incomplete. The early return binds nothing,
    // so the caller must bind the framebuffer itself.
    Target& TargetFor(const RenderTexture& texture) {
        Target& t = targets[{texture.InstanceId(), texture.Generation()}];
        if (t.framebuffer && t.width == texture.Width() && t.height == texture.Height()) return t;
        if (!t.framebuffer) {
            glGenFramebuffers(1, &t.framebuffer);
            glGenTextures(1, &t.color);
            glGenRenderbuffers(1, &t.depth);
        }
        t.width = texture.Width();
        t.height = texture.Height();
        glBindTexture(GL_TEXTURE_2D, t.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the driver cannot draw into " + texture.Path());
        return t;
    }
};

// Builds the programs and the objects that do not depend on the scene. It calls GL straight away,
// so the window's context must already be current on this thread.
Renderer::Renderer(Window& window)
    : _gpu(std::make_unique<Gpu>()), _interface(std::make_unique<InterfaceRenderer>()), _window(window) {
    Gpu& g = *_gpu;
    g.lit.Build({Shaders::VertexPrelude, Shaders::LitVertex},
                {Shaders::FragmentPrelude, Shaders::LitFragment});
    g.depth.Build({Shaders::VertexPrelude, Shaders::DepthVertex}, {Shaders::DepthFragment});
    g.sky.Build({Shaders::SkyVertex}, {Shaders::SkyFragment});
    g.water.Build({Shaders::WaterVertex}, {Shaders::FragmentPrelude, Shaders::WaterFragment});
    g.effect.Build({Shaders::EffectVertex}, {Shaders::FragmentPrelude, Shaders::EffectFragment});
    g.outline.Build({Shaders::VertexPrelude, Shaders::OutlineVertex}, {Shaders::OutlineFragment});
    glGenVertexArrays(1, &g.emptyVao);
    g.softDot = std::make_shared<const Image>(ParticlePictures::SoftDot());
    g.heart = std::make_shared<const Image>(ParticlePictures::Heart());

    glGenVertexArrays(1, &g.effectVao);
    glBindVertexArray(g.effectVao);
    glGenBuffers(1, &g.effectVbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.effectVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          reinterpret_cast<void*>(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(EffectVertex),
                          reinterpret_cast<void*>(offsetof(EffectVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          reinterpret_cast<void*>(offsetof(EffectVertex, uv)));
    glBindVertexArray(0);

    glGenTextures(cascades, g.shadowTextures);
    glGenFramebuffers(cascades, g.shadowFramebuffers);
    for (int c = 0; c < cascades; ++c) {
        glBindTexture(GL_TEXTURE_2D, g.shadowTextures[c]);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize, shadowSize, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Makes a lookup return the result of comparing depths instead of the depth itself, so the
        // linear filter blends lit and shadowed and softens the edge by a texel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFramebuffers[c]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, g.shadowTextures[c], 0);
        // These framebuffers have no colour attachment, so colour output is turned off and only
        // depth is written.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Frees the GL objects by hand, since the handles are plain numbers. The context must still be
// current when this runs.
Renderer::~Renderer() {
    Gpu& g = *_gpu;
    for (auto* cache : {&g.meshes, &g.outlineMeshes})
        for (auto& [mesh, entry] : *cache)
            release(entry.second);
    glDeleteBuffers(1, &g.effectVbo);
    glDeleteVertexArrays(1, &g.effectVao);
    for (auto& [image, entry] : g.textures)
        glDeleteTextures(1, &entry.second);
    for (Batch& b : g.batches)
        release(b.gpu);
    for (auto& [water, mesh] : g.waters)
        release(mesh);
    for (auto& [key, t] : g.targets) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteFramebuffers(cascades, g.shadowFramebuffers);
    glDeleteTextures(cascades, g.shadowTextures);
    for (auto& [terrain, id] : g.heightTextures)
        glDeleteTextures(1, &id);
    glDeleteVertexArrays(1, &g.emptyVao);
    for (Program* p : {&g.lit, &g.depth, &g.sky, &g.water, &g.effect, &g.outline})
        glDeleteProgram(p->id);
}

// Draws and presents in the runtime's drawing phase. The callback holds a bare this, so the
// renderer has to live for as long as the runtime may still run that phase.
void Renderer::Attach(Runtime& runtime) {
    runtime.OnPhase(FramePhase::Drawing, [this] {
        Draw();
        _window.Present();
    });
}

// One frame: refresh the batches, draw the cameras, then the screen interface. The statistics
// start again from zero here, so between frames they describe the last one drawn.
void Renderer::Draw() {
    _stats = {};
    Gpu& g = *_gpu;
    if (g.batchVersion != RenderList<MeshRenderer>::Version()) {
        g.RebuildBatches();
        g.batchVersion = RenderList<MeshRenderer>::Version();
    }
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& ref : RenderList<Camera>::Items())
        if (Camera* c = ref.Get()) cameras.push_back(c);
    // Lower depths are drawn first. The sort is stable, so cameras of equal depth keep the order
    // in which they were enabled and do not swap places from frame to frame.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    // With no camera nothing else would clear the window, and the last picture would stay under
    // the interface.
    if (cameras.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _window.Width(), _window.Height());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras)
        DrawCamera(*camera);
    _interface->DrawScreen(_window.Width(), _window.Height());
    _stats.drawCalls += _interface->DrawCalls();
}

// Draws the whole scene for one camera, into its target or the window. The shadow maps are drawn
// again for each camera, since they are placed in front of its eye. It leaves depth writing on and
// blending off, as the next camera expects.
void Renderer::DrawCamera(Camera& camera) {
    Gpu& g = *_gpu;
    // Gather what this camera may draw: terrain pieces, static batches and loose renderers.
    g.items.clear();
    const glm::vec3 eye = camera.GetTransform().Position();
    for (const Ref<Terrain>& ref : RenderList<Terrain>::Items()) {
        const Terrain* t = ref.Get();
        if (!t) continue;
        const glm::mat4 model = glm::translate(glm::mat4(1), t->Position());
        for (const Terrain::Chunk& chunk : t->Chunks()) {
            const BoundingSphere bounds{chunk.bounds.center + t->Position(), chunk.bounds.radius};
            // The detail level is picked by the distance to the near side of the chunk's bounds,
            // not its centre, so a wide chunk close by is not drawn too coarsely.
            const auto& mesh = chunk.levels[t->DetailLevel(Distance(bounds.center, eye) - bounds.radius)];
            g.items.push_back({&g.MeshFor(mesh), model, Material{}, bounds, t->GetEntity().Layer(),
                               t->CastsShadows(), static_cast<int64_t>(mesh->TriangleCount())});
        }
    }
    for (const Batch& b : g.batches)
        g.items.push_back({&b.gpu, glm::mat4(1), b.material, b.bounds, b.layer, b.castsShadows, b.triangles});
    for (const Ref<MeshRenderer>& ref : RenderList<MeshRenderer>::Items()) {
        const MeshRenderer* r = ref.Get();
        if (!r || merges(*r) || !r->GetMesh()) continue;
        g.items.push_back({&g.MeshFor(r->GetMesh()), r->GetTransform().LocalToWorld(), r->GetMaterial(),
                           r->WorldBounds(), r->GetEntity().Layer(), r->CastsShadows(),
                           static_cast<int64_t>(r->GetMesh()->TriangleCount()),
                           g.TextureFor(r->GetMaterial().texture), &r->JointMatrices()});
    }

    // Near to far: the software rasteriser skips the pixels that nearer ground already covers.
    for (DrawItem& item : g.items)
        item.distance = Distance(item.bounds.center, eye) - item.bounds.radius;
    // Distances are to the near side of the bounds, so one that holds the eye is negative and
    // comes first: a centre 10 m away with a radius of 12 gives -2.
    std::sort(g.items.begin(), g.items.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });

    const Sun* sun = firstLive<Sun>();
    const Sky* sky = firstLive<Sky>();
    const glm::vec3 sunDirection = sun ? sun->Direction() : glm::vec3(0, -1, 0);

    // Each shadow map covers a sphere in front of the camera, snapped to whole texels so it does not
    // shimmer as the camera moves.
    if (sun) {
        const float farRadius = std::max(sun->ShadowDistance() * 0.5f, 1.0f);
        // Near first, then far. The near radius is held to the far one, so a short shadow distance
        // gives two equal maps and not a near one larger than the far.
        const float radii[cascades] = {std::min(nearShadowRadius, farRadius), farRadius};
        // Looking along a direction needs an up that is not parallel to it. Within about 8 degrees
        // of straight up or down, where y passes 0.99, forward is used instead.
        const glm::quat turn =
            LookRotation(sunDirection, std::abs(sunDirection.y) > 0.99f ? Direction::Forward : Direction::Up);
        const glm::mat4 lightView = glm::inverse(glm::mat4_cast(turn));
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth a little away from the light, so that a lit surface does not
        // shadow itself through rounding.
        glPolygonOffset(1.5f, 3.0f);
        glUseProgram(g.depth.id);
        for (int c = 0; c < cascades; ++c) {
            const float radius = radii[c];
            // Moved forward by its own radius, so the sphere begins at the eye and none of the map
            // is spent behind the camera.
            const glm::vec3 centre = eye + camera.GetTransform().Forward() * radius;
            glm::vec4 lightCentre = lightView * glm::vec4(centre, 1);
            const float texel = 2 * radius / shadowSize;
            // Only whole texels of movement are allowed: with texels of 0.0547 m, 10.03 becomes
            // 183 texels, or 10.008. The edges of still objects then fall on the same texels from
            // frame to frame.
            lightCentre.x = std::floor(lightCentre.x / texel) * texel;
            lightCentre.y = std::floor(lightCentre.y / texel) * texel;
            const float reach = radius + 150;  // tall things behind the sphere still cast into it
            const glm::mat4 projection =
                glm::orthoLH_NO(lightCentre.x - radius, lightCentre.x + radius, lightCentre.y - radius,
                                lightCentre.y + radius, lightCentre.z - reach, lightCentre.z + radius);
            g.lightViewProjections[c] = projection * lightView;
            const Frustum lightFrustum(g.lightViewProjections[c]);

            glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFramebuffers[c]);
            glViewport(0, 0, shadowSize, shadowSize);
            glClear(GL_DEPTH_BUFFER_BIT);
            g.depth.Set("uLightViewProjection", g.lightViewProjections[c]);
            // Casters are tested against the light's box only. The camera's layers, view and cull
            // distances do not count here, so a thing out of sight still throws its shadow into
            // the picture.
            for (const DrawItem& item : g.items) {
                if (!item.castsShadows || !lightFrustum.Sees(item.bounds)) continue;
                g.depth.Set("uModel", item.model);
                setJoints(g.depth, item.joints);
                glBindVertexArray(item.mesh->vao);
                glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
                _stats.shadowTriangles += item.triangles;
            }
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // The camera's own pass.
    int width = _window.Width(), height = _window.Height();
    if (RenderTexture* texture = camera.Target()) {
        Target& t = g.TargetFor(*texture);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        width = t.width;
        height = t.height;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Given before ViewProjection is read below, so that a projection shaped by the size fits this
    // target and not the one drawn before.
    camera.SetPixelSize(width, height);
    glViewport(0, 0, width, height);
    const Color clear = camera.ClearColor();
    glClearColor(clear.r, clear.g, clear.b, 1);
    // glClear obeys the depth mask, so writing must be on or the old depths would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::mat4 viewProjection = camera.ViewProjection();
    const float daylight = sun ? sun->Daylight() : 1.0f;
    const Color horizon = sky ? sky->Horizon(daylight) : clear;
    // Without a sun its light is black, while the ambient colours below become white and the
    // shadow strength 0, so the scene stays visible but flat. Without a sky the haze takes the
    // clear colour and starts a million metres away, which puts it out of sight.
    const Color sunColor = sun ? sun->LightColor() * sun->Intensity() : Color::Black;

    // The settings common to the lit, water and effect programs, so that fog and shadows agree
    // between them. Call it after glUseProgram for the same program.
    auto shareLighting = [&](Program& p) {
        p.Set("uViewProjection", viewProjection);
        p.Set("uLightViewProjection", g.lightViewProjections[0]);
        p.Set("uFarLightViewProjection", g.lightViewProjections[1]);
        p.Set("uShadowMap", 0);
        p.Set("uFarShadowMap", 4);
        p.Set("uShadowTexel", 1.0f / shadowSize);
        p.Set("uShadowStrength", sun ? sun->ShadowStrength() : 0.0f);
        p.Set("uSunDirection", sunDirection);
        p.Set("uSunColor", sunColor);
        p.Set("uSkyAmbient", sun ? sun->SkyAmbient() : Color::White);
        p.Set("uGroundAmbient", sun ? sun->GroundAmbient() : Color::White);
        p.Set("uFogColor", horizon);
        p.Set("uFog", sky ? glm::vec2(sky->HazeStart(), sky->HazeEnd()) : glm::vec2(1e6f, 2e6f));
        p.Set("uCameraPosition", eye);
    };
    // The texture units are shared out for the rest of the pass: 0 and 4 hold the near and far
    // shadow maps, 1 and 3 the water's ground heights, and 2 the picture of a mesh or effect.
    glActiveTexture(GL_TEXTURE4);
    glBindTexture(GL_TEXTURE_2D, g.shadowTextures[1]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.shadowTextures[0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces are wound clockwise, so a mesh made with the opposite winding would show only
    // its inside.
    glFrontFace(GL_CW);
    glUseProgram(g.lit.id);
    shareLighting(g.lit);
    g.lit.Set("uTexture", 2);
    const Frustum frustum(viewProjection);
    for (const DrawItem& item : g.items) {
        // One bit for each layer; & 31 keeps the shift within the 32 bits of the mask.
        if (!(camera.LayerMask() & (1u << (item.layer & 31)))) continue;
        if (item.distance > camera.CullDistance(item.layer)) continue;
        if (!frustum.Sees(item.bounds)) continue;
        g.lit.Set("uModel", item.model);
        // The inverse transpose keeps normals at right angles to their surface when a model is
        // scaled unevenly; the plain matrix would tilt them.
        g.lit.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
        glUniform4f(g.lit.At("uBaseColor"), item.material.baseColor.r, item.material.baseColor.g,
                    item.material.baseColor.b, item.material.baseColor.a);
        g.lit.Set("uVertexColors", item.material.vertexColors ? 1.0f : 0.0f);
        g.lit.Set("uTextured", item.texture ? 1.0f : 0.0f);
        if (item.texture) {
            glActiveTexture(GL_TEXTURE2);
            glBindTexture(GL_TEXTURE_2D, item.texture);
            glActiveTexture(GL_TEXTURE0);
        }
        setJoints(g.lit, item.joints);
        glBindVertexArray(item.mesh->vao);
        glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++_stats.drawCalls;
        _stats.triangles += item.triangles;
    }

    DrawOutlines(camera, viewProjection, width, height);

    // The sky after the opaque meshes, at the far plane, so only the pixels they leave are shaded.
    if (sky) {
        // The cleared depth is exactly that of the far plane, so the sky would fail a strict
        // less-than. The test is set back after the draw.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glUseProgram(g.sky.id);
        g.sky.Set("uInverseViewProjection", glm::inverse(viewProjection));
        g.sky.Set("uCameraPosition", eye);
        g.sky.Set("uHorizon", horizon);
        g.sky.Set("uZenith", sky->Zenith(daylight));
        g.sky.Set("uSunDirection", sunDirection);
        g.sky.Set("uSunColor", sunColor);
        glBindVertexArray(g.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++_stats.drawCalls;
        glDepthFunc(GL_LESS);
    }

    // Water last, blended over the sea floor, without writing depth.
    glEnable(GL_BLEND);
    // From here on things are blended and tested against depth without writing it, so water,
    // trails and particles do not hide one another. Culling stays off too, which shows them from
    // both sides.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(g.water.id);
    shareLighting(g.water);
    const float now = Runtime::Exists() ? static_cast<float>(Time::Now()) : 0.0f;
    for (const Ref<Water>& ref : RenderList<Water>::Items()) {
        const Water* w = ref.Get();
        if (!w || !(camera.LayerMask() & (1u << (w->GetEntity().Layer() & 31)))) continue;
        // Id and generation together name one water, so a later one that takes over the id does
        // not get this one's surface.
        const std::pair<uint32_t, uint32_t> key{w->InstanceId(), w->Generation()};
        auto found = g.waters.find(key);
        if (found == g.waters.end()) {
            const Water::Surface& s = w->GetSurface();
            Mesh plane;
            // Only places and triangles are given; upload fills in the other attributes. The
            // surface is uploaded once, and waves come from uniforms such as uTime and
            // uWaveHeight.
            plane.positions = s.positions;
            plane.indices = s.indices;
            found = g.waters.emplace(key, upload(plane)).first;
        }
        // The first ground's heights on unit 1, the second's on unit 3.
        const Terrain* grounds[2] = {w->GetTerrain(), w->GetSecondTerrain()};
        for (int k = 0; k < 2; ++k) {
            const std::string suffix = k == 0 ? "" : "2";
            g.water.Set("uHeights" + suffix, k == 0 ? 1 : 3);
            g.water.Set("uHasTerrain" + suffix, grounds[k] ? 1.0f : 0.0f);
            if (!grounds[k]) continue;
            glActiveTexture(k == 0 ? GL_TEXTURE1 : GL_TEXTURE3);
            glBindTexture(GL_TEXTURE_2D, g.HeightsOf(*grounds[k]));
            g.water.Set("uTerrainCorner" + suffix, grounds[k]->Position());
            g.water.Set("uTerrainGrid" + suffix,
                        glm::vec2(static_cast<float>(grounds[k]->GridSize()), grounds[k]->CellSize()));
        }
        glActiveTexture(GL_TEXTURE0);
        g.water.Set("uModel", glm::translate(glm::mat4(1), w->GetTransform().Position()));
        g.water.Set("uLevel", w->Level());
        g.water.Set("uTime", now * w->WaveSpeed());
        g.water.Set("uWaveHeight", w->WaveHeight());
        g.water.Set("uDeep", w->DeepColor());
        g.water.Set("uShallow", w->ShallowColor());
        g.water.Set("uShore", w->ShoreColor());
        g.water.Set("uDepths", glm::vec2(w->ShoreDepth(), w->FadeDepth()));
        glBindVertexArray(found->second.vao);
        glDrawElements(GL_TRIANGLES, found->second.indexCount, GL_UNSIGNED_INT, nullptr);
        ++_stats.drawCalls;
        _stats.triangles += found->second.indexCount / 3;
    }
    glUseProgram(g.effect.id);
    shareLighting(g.effect);
    g.effect.Set("uTexture", 2);
    DrawTrails(camera);
    DrawParticles(camera);
    // Puts back what the transparent passes changed; the next camera's clear and opaque meshes
    // depend on it.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    _interface->DrawWorld(viewProjection);
    glBindVertexArray(0);
}

// Draws each outlined entity and its children again as a shell in the outline's colour. It runs
// after the opaque meshes, whose depths hide all but the band, and relies on the depth test and
// culling they set up.
void Renderer::DrawOutlines(const Camera& camera, const glm::mat4& viewProjection, int width, int height) {
    Gpu& g = *_gpu;
    if (RenderList<Outline>::Items().empty()) return;
    glUseProgram(g.outline.id);
    g.outline.Set("uViewProjection", viewProjection);
    g.outline.Set("uViewport", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
    g.outline.Set("uCameraPosition", camera.GetTransform().Position());
    // The shell's back faces, behind the mesh's front: the mesh covers all but the band.
    glCullFace(GL_FRONT);
    // A lambda cannot name itself, so it is handed itself as the last argument in order to walk
    // down the tree.
    const auto drawTree = [&](const Entity& entity, const Outline& outline, auto& self) -> void {
        // Returning here skips the children as well, so an entity on a layer the camera leaves out
        // hides the outlines of everything below it.
        if (!entity.ActiveInHierarchy() || !(camera.LayerMask() & (1u << (entity.Layer() & 31)))) return;
        const MeshRenderer* r = entity.GetComponent<MeshRenderer>();
        if (r && r->IsActiveAndEnabled() && r->GetMesh()) {
            const glm::mat4 model = r->GetTransform().LocalToWorld();
            g.outline.Set("uModel", model);
            g.outline.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
            setJoints(g.outline, &r->JointMatrices());
            // Deep enough to hide the bands where a model's limbs cross its body, at most 0.2 m.
            g.outline.Set("uDepthPush", std::min(0.2f, r->WorldBounds().radius * 0.5f));
            const GpuMesh& mesh = g.MeshFor(r->GetMesh(), true);
            glBindVertexArray(mesh.vao);
            glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
            ++_stats.drawCalls;
            _stats.triangles += mesh.indexCount / 3;
        }
        for (const auto& child : entity.Children())
            if (!child->IsDestroyed()) self(*child, outline, self);
    };
    for (const Ref<Outline>& ref : RenderList<Outline>::Items()) {
        const Outline* outline = ref.Get();
        if (!outline) continue;
        const Color c = outline->GetColor();
        glUniform4f(g.outline.At("uColor"), c.r, c.g, c.b, c.a);
        // Scaled from a picture 720 lines high: a width of 4 becomes 6 pixels at 1080 lines.
        // Colour and width are set once here and hold for the whole tree drawn next.
        g.outline.Set("uWidth", outline->Width() * static_cast<float>(height) / 720.0f);
        drawTree(outline->GetEntity(), *outline, drawTree);
    }
    glCullFace(GL_BACK);
}

// Builds each trail as a strip of quads turned towards the eye, six vertices for each pair of
// neighbouring points. The effect program must be in use, with its lighting shared, before this
// runs.
void Renderer::DrawTrails(const Camera& camera) {
    Gpu& g = *_gpu;
    const glm::vec3 eye = camera.GetTransform().Position();
    for (const Ref<TrailRenderer>& ref : RenderList<TrailRenderer>::Items()) {
        const TrailRenderer* trail = ref.Get();
        if (!trail || !(camera.LayerMask() & (1u << (trail->GetEntity().Layer() & 31)))) continue;
        const std::vector<TrailRenderer::Point>& points = trail->Points();
        const size_t n = points.size();
        if (n < 2) continue;
        g.effectVertices.clear();
        // A band across each point, facing the camera; 0 along is the newest point.
        auto edge = [&](size_t i, glm::vec3& left, glm::vec3& right, Color& color) {
            const glm::vec3 p = points[i].position;
            // Taken from the neighbours on both sides, so the band bends smoothly; the first and
            // last points use the one neighbour they have.
            const glm::vec3 tangent =
                points[std::min(i + 1, n - 1)].position - points[i > 0 ? i - 1 : 0].position;
            // At right angles to both the trail and the line of sight, which turns the band's flat
            // side to the eye. When the trail points straight at the eye, or its points coincide,
            // there is no such direction and the band narrows to nothing there.
            glm::vec3 side = Cross(tangent, eye - p);
            const float length = Magnitude(side);
            side = length > 1e-6f ? side / length : glm::vec3(0);
            // Runs from 1 at the first point to 0 at the last: three points give 1, 0.5 and 0. At
            // least two points are needed, or this would divide by zero.
            const float along = 1 - static_cast<float>(i) / static_cast<float>(n - 1);
            side *= trail->WidthAt(along) * 0.5f;
            left = p - side;
            right = p + side;
            color = trail->ColorAt(along);
        };
        glm::vec3 l0, r0, l1, r1;
        Color c0, c1;
        edge(0, l0, r0, c0);
        for (size_t i = 1; i < n; ++i) {
            edge(i, l1, r1, c1);
            const glm::u8vec4 b0 = bytes(c0), b1 = bytes(c1);
            // The soft dot's middle column: opaque down the middle, fading to both edges.
            for (const EffectVertex& v : {EffectVertex{l0, b0, {0.5f, 0}}, EffectVertex{r0, b0, {0.5f, 1}},
                                          EffectVertex{r1, b1, {0.5f, 1}}, EffectVertex{l0, b0, {0.5f, 0}},
                                          EffectVertex{r1, b1, {0.5f, 1}}, EffectVertex{l1, b1, {0.5f, 0}}})
                g.effectVertices.push_back(v);
            // The far edge of this piece becomes the near edge of the next, so the pieces share
            // their corners and leave no gap.
            l0 = l1, r0 = r1, c0 = c1;
        }
        g.DrawEffect(g.TextureFor(g.softDot), _stats);
    }
}

// Turns each particle into a square of two triangles along the camera's right and up, with one
// draw for each system. Particles go out in the order they are stored, not sorted by depth.
void Renderer::DrawParticles(const Camera& camera) {
    Gpu& g = *_gpu;
    const glm::vec3 right = camera.GetTransform().Right(), up = camera.GetTransform().Up();
    for (const Ref<ParticleSystem>& ref : RenderList<ParticleSystem>::Items()) {
        const ParticleSystem* system = ref.Get();
        if (!system || system->Particles().empty() ||
            !(camera.LayerMask() & (1u << (system->GetEntity().Layer() & 31))))
            continue;
        const bool local = system->SimulationSpace() == ParticleSystem::Space::Local;
        const glm::mat4 toWorld = local ? system->GetTransform().LocalToWorld() : glm::mat4(1);
        g.effectVertices.clear();
        for (const ParticleSystem::Particle& p : system->Particles()) {
            // Only the centre passes through the entity's matrix. A scaled entity therefore
            // spreads its local particles further apart but does not enlarge them.
            const glm::vec3 centre = local ? glm::vec3(toWorld * glm::vec4(p.position, 1)) : p.position;
            const float half = system->SizeOf(p) * 0.5f;
            const glm::vec3 x = right * half, y = up * half;
            const glm::u8vec4 c = bytes(system->ColorOf(p));
            // Picture rows run from the top, so the top corners take v = 0.
            const EffectVertex a{centre - x - y, c, {0, 1}}, b{centre + x - y, c, {1, 1}},
                d{centre + x + y, c, {1, 0}}, e{centre - x + y, c, {0, 0}};
            for (const EffectVertex& v : {a, d, b, a, e, d})
                g.effectVertices.push_back(v);
        }
        g.DrawEffect(g.TextureFor(system->GetSprite() == ParticleSystem::Sprite::Heart ? g.heart : g.softDot),
                     _stats);
    }
}

namespace {

// Reads from whichever framebuffer is bound, so the caller binds the right one first.
Image readBound(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    std::vector<uint8_t> rows(image.pixels.size());
    // Rows are packed without padding, as the stride below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows run from the bottom; an image's from the top.
    const size_t stride = static_cast<size_t>(width) * 4;
    // With a height of 4, image row 0 is copied from GL row 3 and row 3 from GL row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[(height - 1 - y) * stride], stride, &image.pixels[y * stride]);
    return image;
}

}  // namespace

Image Renderer::ReadPixels() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return readBound(_window.Width(), _window.Height());
}

// Works only after a camera has drawn into the texture, since that is what makes its entry;
// otherwise it throws. The picture has the size of that last drawing, even if the texture's size
// has been changed since. The window's framebuffer is bound again afterwards.
Image Renderer::ReadPixels(const RenderTexture& target) const {
    auto it = _gpu->targets.find({target.InstanceId(), target.Generation()});
    if (it == _gpu->targets.end()) throw std::logic_error("no camera has drawn into " + target.Path());
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.framebuffer);
    Image image = readBound(it->second.width, it->second.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

}  // namespace Engine
