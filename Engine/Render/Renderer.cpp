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
#include "Engine/Render/RenderList.h"
#include "Engine/Render/RendererShaders.h"
#include "Engine/Render/Sun.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Render/Terrain/Water.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/UI/InterfaceRenderer.h"
#include "Engine/Values/Math.h"
#include "Engine/Window/Window.h"

namespace Engine {
namespace {

constexpr int shadowSize = 2048;
constexpr float batchCell = 64;  // metres: static meshes are merged per cell, so culling still helps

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
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, joints)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, weights)));
    glBindVertexArray(0);
    return gpu;
}

void release(GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ibo);
    glDeleteVertexArrays(1, &gpu.vao);
    gpu = {};
}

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
    std::unordered_map<std::string, GLint> uniforms;

    void Build(std::initializer_list<const char*> vertex, std::initializer_list<const char*> fragment) {
        const GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
        id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glLinkProgram(id);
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
    GLint At(const std::string& name) {
        auto it = uniforms.find(name);
        if (it == uniforms.end()) it = uniforms.emplace(name, glGetUniformLocation(id, name.c_str())).first;
        return it->second;
    }
    void Set(const std::string& name, const glm::mat4& m) {
        glUniformMatrix4fv(At(name), 1, GL_FALSE, glm::value_ptr(m));
    }
    void Set(const std::string& name, const glm::mat3& m) {
        glUniformMatrix3fv(At(name), 1, GL_FALSE, glm::value_ptr(m));
    }
    void Set(const std::string& name, glm::vec2 v) { glUniform2f(At(name), v.x, v.y); }
    void Set(const std::string& name, glm::vec3 v) { glUniform3f(At(name), v.x, v.y, v.z); }
    void Set(const std::string& name, Color c) { glUniform3f(At(name), c.r, c.g, c.b); }
    void Set(const std::string& name, float f) { glUniform1f(At(name), f); }
    void Set(const std::string& name, int i) { glUniform1i(At(name), i); }
};

struct Frustum {
    std::array<glm::vec4, 6> planes;

    explicit Frustum(const glm::mat4& m) {
        auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
        for (int axis = 0; axis < 3; ++axis) {
            planes[axis * 2] = row(3) + row(axis);
            planes[axis * 2 + 1] = row(3) - row(axis);
        }
        for (glm::vec4& p : planes)
            p /= Magnitude(glm::vec3(p));
    }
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
};

/// Textured and skinned meshes keep their own draw; only plain static ones merge.
bool merges(const MeshRenderer& r) {
    return r.IsStatic() && !r.GetMaterial().texture && r.JointMatrices().empty();
}

/// Sets the skinning uniforms of the lit or depth program for one draw.
template <class P>
void setJoints(P& program, const std::vector<glm::mat4>* joints) {
    const bool skinned = joints && !joints->empty();
    program.Set("uSkinned", skinned ? 1.0f : 0.0f);
    if (!skinned) return;
    const auto count = static_cast<GLsizei>(std::min<size_t>(joints->size(), MeshRenderer::MaxJoints));
    glUniformMatrix4fv(program.At("uJoints[0]"), count, GL_FALSE, glm::value_ptr((*joints)[0]));
}

struct Batch {
    GpuMesh gpu;
    Material material;
    BoundingSphere bounds;
    int layer;
    bool castsShadows;
    int64_t triangles;
};

struct Target {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;
};

template <class T>
T* firstLive() {
    for (const Ref<T>& ref : RenderList<T>::Items())
        if (T* item = ref.Get()) return item;
    return nullptr;
}

}  // namespace

struct Renderer::Gpu {
    Program lit, depth, sky, water;
    GLuint emptyVao = 0;
    GLuint shadowFramebuffer = 0, shadowTexture = 0;
    GLuint heightTexture = 0;
    const Terrain* heightsOf = nullptr;
    unsigned heightsVersion = ~0u;
    std::unordered_map<const Mesh*, std::pair<std::weak_ptr<const Mesh>, GpuMesh>> meshes;
    std::unordered_map<const Image*, std::pair<std::weak_ptr<const Image>, GLuint>> textures;
    std::vector<Batch> batches;
    unsigned batchVersion = ~0u;
    std::map<std::pair<uint32_t, uint32_t>, Target> targets;
    std::map<std::pair<uint32_t, uint32_t>, GpuMesh> waters;
    std::vector<DrawItem> items;
    glm::mat4 lightViewProjection{1};

    const GpuMesh& MeshFor(const std::shared_ptr<const Mesh>& mesh) {
        auto it = meshes.find(mesh.get());
        if (it != meshes.end() && it->second.first.expired()) {
            release(it->second.second);
            meshes.erase(it);
            it = meshes.end();
        }
        if (it == meshes.end()) it = meshes.emplace(mesh.get(), std::make_pair(mesh, upload(*mesh))).first;
        return it->second.second;
    }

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

    void UploadHeights(const Terrain& terrain) {
        if (!heightTexture) glGenTextures(1, &heightTexture);
        glBindTexture(GL_TEXTURE_2D, heightTexture);
        const int n = terrain.GridSize() + 1;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, n, n, 0, GL_RED, GL_FLOAT, terrain.Heights().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        heightsOf = &terrain;
    }

    Target& TargetFor(const RenderTexture& texture) {
        Target& t = targets[{texture.InstanceId(), texture.Generation()}];
        if (t.framebuffer && t.width == texture.Width() && t.height == texture.Height()) return t;
        if (!t.framebuffer) {
            glGenFramebuffers(1, &t.framebuffer);
            glGenRenderbuffers(1, &t.color);
            glGenRenderbuffers(1, &t.depth);
        }
        t.width = texture.Width();
        t.height = texture.Height();
        glBindRenderbuffer(GL_RENDERBUFFER, t.color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, t.width, t.height);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        return t;
    }
};

Renderer::Renderer(Window& window)
    : _gpu(std::make_unique<Gpu>()), _interface(std::make_unique<InterfaceRenderer>()), _window(window) {
    Gpu& g = *_gpu;
    g.lit.Build({Shaders::VertexPrelude, Shaders::LitVertex},
                {Shaders::FragmentPrelude, Shaders::LitFragment});
    g.depth.Build({Shaders::VertexPrelude, Shaders::DepthVertex}, {Shaders::DepthFragment});
    g.sky.Build({Shaders::SkyVertex}, {Shaders::SkyFragment});
    g.water.Build({Shaders::WaterVertex}, {Shaders::FragmentPrelude, Shaders::WaterFragment});
    glGenVertexArrays(1, &g.emptyVao);

    glGenTextures(1, &g.shadowTexture);
    glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize, shadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &g.shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, g.shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Renderer::~Renderer() {
    Gpu& g = *_gpu;
    for (auto& [mesh, entry] : g.meshes)
        release(entry.second);
    for (auto& [image, entry] : g.textures)
        glDeleteTextures(1, &entry.second);
    for (Batch& b : g.batches)
        release(b.gpu);
    for (auto& [water, mesh] : g.waters)
        release(mesh);
    for (auto& [key, t] : g.targets) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteRenderbuffers(1, &t.color);
        glDeleteRenderbuffers(1, &t.depth);
    }
    glDeleteFramebuffers(1, &g.shadowFramebuffer);
    glDeleteTextures(1, &g.shadowTexture);
    if (g.heightTexture) glDeleteTextures(1, &g.heightTexture);
    glDeleteVertexArrays(1, &g.emptyVao);
    for (Program* p : {&g.lit, &g.depth, &g.sky, &g.water})
        glDeleteProgram(p->id);
}

void Renderer::Attach(Runtime& runtime) {
    runtime.OnPhase(FramePhase::Drawing, [this] {
        Draw();
        _window.Present();
    });
}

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
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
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

void Renderer::DrawCamera(Camera& camera) {
    Gpu& g = *_gpu;
    // Gather what this camera may draw: terrain pieces, static batches and loose renderers.
    g.items.clear();
    for (const Ref<Terrain>& ref : RenderList<Terrain>::Items()) {
        const Terrain* t = ref.Get();
        if (!t) continue;
        const glm::mat4 model = glm::translate(glm::mat4(1), t->Position());
        for (const Terrain::Chunk& chunk : t->Chunks()) {
            g.items.push_back({&g.MeshFor(chunk.mesh),
                               model,
                               Material{},
                               {chunk.bounds.center + t->Position(), chunk.bounds.radius},
                               t->GetEntity().Layer(),
                               true,
                               static_cast<int64_t>(chunk.mesh->TriangleCount())});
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

    const Sun* sun = firstLive<Sun>();
    const Sky* sky = firstLive<Sky>();
    const glm::vec3 eye = camera.GetTransform().Position();
    const glm::vec3 sunDirection = sun ? sun->Direction() : glm::vec3(0, -1, 0);

    // The shadow map covers a sphere in front of the camera, snapped to whole texels so it does not
    // shimmer as the camera moves.
    if (sun) {
        const float radius = sun->ShadowDistance() * 0.5f;
        const glm::vec3 centre = eye + camera.GetTransform().Forward() * radius;
        const glm::quat turn =
            LookRotation(sunDirection, std::abs(sunDirection.y) > 0.99f ? Direction::Forward : Direction::Up);
        glm::mat4 lightView = glm::inverse(glm::mat4_cast(turn));
        glm::vec4 lightCentre = lightView * glm::vec4(centre, 1);
        const float texel = 2 * radius / shadowSize;
        lightCentre.x = std::floor(lightCentre.x / texel) * texel;
        lightCentre.y = std::floor(lightCentre.y / texel) * texel;
        const float reach = radius + 150;  // tall things behind the sphere still cast into it
        const glm::mat4 projection =
            glm::orthoLH_NO(lightCentre.x - radius, lightCentre.x + radius, lightCentre.y - radius,
                            lightCentre.y + radius, lightCentre.z - reach, lightCentre.z + radius);
        g.lightViewProjection = projection * lightView;
        const Frustum lightFrustum(g.lightViewProjection);

        glBindFramebuffer(GL_FRAMEBUFFER, g.shadowFramebuffer);
        glViewport(0, 0, shadowSize, shadowSize);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        glUseProgram(g.depth.id);
        g.depth.Set("uLightViewProjection", g.lightViewProjection);
        for (const DrawItem& item : g.items) {
            if (!item.castsShadows || !lightFrustum.Sees(item.bounds)) continue;
            g.depth.Set("uModel", item.model);
            setJoints(g.depth, item.joints);
            glBindVertexArray(item.mesh->vao);
            glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
            _stats.shadowTriangles += item.triangles;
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
    camera.SetPixelSize(width, height);
    glViewport(0, 0, width, height);
    const Color clear = camera.ClearColor();
    glClearColor(clear.r, clear.g, clear.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::mat4 viewProjection = camera.ViewProjection();
    const Color horizon = sky ? sky->Horizon() : clear;
    const Color sunColor = sun ? sun->LightColor() * sun->Intensity() : Color::Black;

    if (sky) {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glUseProgram(g.sky.id);
        g.sky.Set("uInverseViewProjection", glm::inverse(viewProjection));
        g.sky.Set("uCameraPosition", eye);
        g.sky.Set("uHorizon", sky->Horizon());
        g.sky.Set("uZenith", sky->Zenith());
        g.sky.Set("uSunDirection", sunDirection);
        g.sky.Set("uSunColor", sunColor);
        glBindVertexArray(g.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++_stats.drawCalls;
        glDepthMask(GL_TRUE);
    }

    auto shareLighting = [&](Program& p) {
        p.Set("uViewProjection", viewProjection);
        p.Set("uLightViewProjection", g.lightViewProjection);
        p.Set("uShadowMap", 0);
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
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g.shadowTexture);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glUseProgram(g.lit.id);
    shareLighting(g.lit);
    g.lit.Set("uTexture", 2);
    const Frustum frustum(viewProjection);
    for (const DrawItem& item : g.items) {
        if (!(camera.LayerMask() & (1u << (item.layer & 31)))) continue;
        if (Distance(item.bounds.center, eye) - item.bounds.radius > camera.CullDistance(item.layer))
            continue;
        if (!frustum.Sees(item.bounds)) continue;
        g.lit.Set("uModel", item.model);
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

    // Water last, blended over the sea floor, without writing depth.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(g.water.id);
    shareLighting(g.water);
    const float now = Runtime::Exists() ? static_cast<float>(Time::Now()) : 0.0f;
    for (const Ref<Water>& ref : RenderList<Water>::Items()) {
        const Water* w = ref.Get();
        if (!w || !(camera.LayerMask() & (1u << (w->GetEntity().Layer() & 31)))) continue;
        const std::pair<uint32_t, uint32_t> key{w->InstanceId(), w->Generation()};
        auto found = g.waters.find(key);
        if (found == g.waters.end()) {
            const Water::Surface& s = w->GetSurface();
            Mesh plane;
            plane.positions = s.positions;
            plane.indices = s.indices;
            found = g.waters.emplace(key, upload(plane)).first;
        }
        const Terrain* terrain = w->GetTerrain();
        if (terrain && (g.heightsOf != terrain || g.heightsVersion != RenderList<Terrain>::Version())) {
            g.UploadHeights(*terrain);
            g.heightsVersion = RenderList<Terrain>::Version();
        }
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, g.heightTexture);
        glActiveTexture(GL_TEXTURE0);
        g.water.Set("uHeights", 1);
        g.water.Set("uHasTerrain", terrain ? 1.0f : 0.0f);
        if (terrain) {
            g.water.Set("uTerrainCorner", terrain->Position());
            g.water.Set("uTerrainGrid",
                        glm::vec2(static_cast<float>(terrain->GridSize()), terrain->CellSize()));
        }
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
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    _interface->DrawWorld(viewProjection);
    glBindVertexArray(0);
}

namespace {

Image readBound(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    std::vector<uint8_t> rows(image.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows run from the bottom; an image's from the top.
    const size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[(height - 1 - y) * stride], stride, &image.pixels[y * stride]);
    return image;
}

}  // namespace

Image Renderer::ReadPixels() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return readBound(_window.Width(), _window.Height());
}

Image Renderer::ReadPixels(const RenderTexture& target) const {
    auto it = _gpu->targets.find({target.InstanceId(), target.Generation()});
    if (it == _gpu->targets.end()) throw std::logic_error("no camera has drawn into " + target.Path());
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.framebuffer);
    Image image = readBound(it->second.width, it->second.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

}  // namespace Engine
