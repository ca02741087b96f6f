/*
 * Draws the interface with OpenGL ES: each canvas is rebuilt into one shared mesh, uploaded, and
 * drawn run by run with a single shader program. World canvases go through the caller's view
 * projection and are tested against the depth buffer, while screen canvases go straight to the
 * window in pixels. Pictures are uploaded on first use and cached by key. DrawScreen closes the
 * draw count, so DrawWorld has to come before it to be counted in the same frame.
 */
#include "Engine/UI/InterfaceRenderer.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Render/RenderList.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/InterfaceMesh.h"

namespace Engine {
namespace {

// GLSL ES wants `#version` on the very first line, so the text starts right after the opening
// parenthesis. The attribute locations are the ones the constructor sets up.
const char* const vertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = vec2(aUv.x, 1.0 - aUv.y);  // pictures keep their rows from the top
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// Pictures hold straight alpha; vertex colours come premultiplied.
const char* const fragmentSource = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = vec4(t.rgb * t.a, t.a) * vColor;
}
)";

// Returns a shader the caller must delete, or throws with the driver's message, cut to fit the
// buffer.
GLuint compileShader(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("the interface shader does not compile: ") + log);
    }
    return shader;
}

// A cached upload and what it was made from. `keep` is weak, so the cache does not prolong a
// picture's life. `kept` records that there was an owner to watch: a source without one has an
// empty `keep`, which reads as expired and would otherwise be uploaded again at each draw.
struct Texture {
    GLuint id = 0;
    uint64_t version = 0;
    const Image* image = nullptr;
    std::weak_ptr<const Image> keep;
    bool kept = false;
};

}  // namespace

// The GL objects and the mesh that the canvases take turns filling; its vectors keep their
// capacity between canvases.
struct InterfaceRenderer::Gpu {
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
    GLint projection = -1, texture = -1;
    std::unordered_map<const void*, Texture> textures;
    InterfaceMesh mesh;

    // Finds or uploads the texture for a source, leaving a new upload bound to the active unit. A
    // changed picture reuses the same texture id.
    GLuint TextureFor(const InterfaceTexture& source) {
        Texture& t = textures[source.key];
        // The expiry test matters when a picture is freed and another is allocated at the same
        // address: key, image and version 0 would all match, and the old pixels would be shown.
        const bool stale =
            t.image != source.image || t.version != source.version || (t.kept && t.keep.expired());
        if (t.id && !stale) return t.id;
        const Image* image = source.image;
        // The upload reads width * height * 4 bytes, so a 256 x 128 picture must hold exactly
        // 131072. Otherwise nothing is recorded, and the next request tries again.
        if (!image || image->width <= 0 || image->height <= 0 ||
            image->pixels.size() != static_cast<size_t>(image->width) * image->height * 4)
            return 0;
        if (!t.id) glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image->pixels.data());
        // Only level 0 is uploaded, and the default minifying filter needs mipmaps, so without
        // this the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        t.image = image;
        t.version = source.version;
        t.keep = source.keep;
        t.kept = source.keep != nullptr;
        return t.id;
    }

    /// Draws the mesh's runs; returns how many draws it took.
    int Draw(const glm::mat4& projectionMatrix) {
        if (mesh.indices.empty()) return 0;
        glUseProgram(program);
        glUniformMatrix4fv(projection, 1, GL_FALSE, glm::value_ptr(projectionMatrix));
        glUniform1i(texture, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vao);
        // The vertex array must be bound before the index buffer, because the index buffer binding
        // is stored in it.
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(InterfaceVertex)),
                     mesh.vertices.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                     mesh.indices.data(), GL_STREAM_DRAW);
        int draws = 0;
        for (const InterfaceDraw& draw : mesh.draws) {
            if (draw.clipped) {
                // An empty clip shows nothing, and glScissor raises an error on a negative size.
                if (draw.clip.width <= 0 || draw.clip.height <= 0) continue;
                glEnable(GL_SCISSOR_TEST);
                glScissor(static_cast<GLint>(std::floor(draw.clip.x)),
                          static_cast<GLint>(std::floor(draw.clip.y)),
                          static_cast<GLsizei>(std::ceil(draw.clip.width)),
                          static_cast<GLsizei>(std::ceil(draw.clip.height)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, TextureFor(draw.texture));
            // The offset is in bytes: a run that starts at index 6 begins at byte 24.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(draw.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<uintptr_t>(draw.firstIndex) * sizeof(uint32_t)));
            ++draws;
        }
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        return draws;
    }
};

InterfaceRenderer::InterfaceRenderer() : _gpu(std::make_unique<Gpu>()) {
    Gpu& g = *_gpu;
    const GLuint vs = compileShader(GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    g.program = glCreateProgram();
    glAttachShader(g.program, vs);
    glAttachShader(g.program, fs);
    glLinkProgram(g.program);
    // The shaders are attached, so GL only marks them here and frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(g.program, GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error("the interface shader program does not link");
    g.projection = glGetUniformLocation(g.program, "uProjection");
    g.texture = glGetUniformLocation(g.program, "uTexture");
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glEnableVertexAttribArray(0);
    // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
    // buffer has to be bound first. Draw can then refill the buffer without describing the layout
    // again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(InterfaceVertex),
                          reinterpret_cast<void*>(offsetof(InterfaceVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(InterfaceVertex),
                          reinterpret_cast<void*>(offsetof(InterfaceVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(InterfaceVertex),
                          reinterpret_cast<void*>(offsetof(InterfaceVertex, color)));
    glBindVertexArray(0);
}

// The GL context must still be current here. A cache entry whose picture was never uploaded holds
// id 0, which glDeleteTextures ignores.
InterfaceRenderer::~InterfaceRenderer() {
    Gpu& g = *_gpu;
    for (auto& [key, t] : g.textures)
        glDeleteTextures(1, &t.id);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ibo);
    glDeleteVertexArrays(1, &g.vao);
    glDeleteProgram(g.program);
}

void InterfaceRenderer::DrawWorld(const glm::mat4& viewProjection) {
    Gpu& g = *_gpu;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Things already in the depth buffer hide the interface, but blended triangles leave no depth
    // of their own, so they cannot cut out what is drawn behind them later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Source colours are already multiplied by their alpha, in the mesh and again in the fragment
    // shader, so the source factor is one; GL_SRC_ALPHA would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Ref<Canvas>& ref : RenderList<Canvas>::Items()) {
        Canvas* canvas = ref.Get();
        if (!canvas || canvas->RenderMode() != Canvas::Mode::World) continue;
        BuildCanvasMesh(*canvas, g.mesh);
        _drawCalls += g.Draw(viewProjection);
    }
    // The depth mask also governs glClear, so leaving it off would stop a later depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
}

void InterfaceRenderer::DrawScreen(int width, int height) {
    Gpu& g = *_gpu;
    // The frame's layout step ran with the old size, so after a resize the canvases are laid out
    // again before any mesh is built.
    if (Interface::ScreenSize() != glm::ivec2(width, height)) {
        Interface::SetScreenSize({width, height});
        Interface::Layout();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Maps window pixels with the origin at the bottom left, as glScissor does, so clip rectangles
    // need no conversion. In a window 1280 wide, x = 640 lands at 0, the centre.
    const glm::mat4 projection =
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height));
    for (Canvas* canvas : Interface::ScreenCanvases()) {
        BuildCanvasMesh(*canvas, g.mesh);
        _drawCalls += g.Draw(projection);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Publishes the total of the world and screen passes, then starts the next count from zero.
    _lastDrawCalls = _drawCalls;
    _drawCalls = 0;
}

}  // namespace Engine
