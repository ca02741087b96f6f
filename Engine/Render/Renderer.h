#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "Engine/Render/Image.h"

namespace Engine {

class Camera;
class InterfaceRenderer;
class RenderTexture;
class Runtime;
class Window;

/// The forward renderer: draws what the enabled cameras see into the window or their targets.
///
/// Every drawable kind (MeshRenderer, Terrain, Water, TrailRenderer, ParticleSystem, Outline) and
/// the scene's light (Sun) and sky (Sky) list themselves while enabled; the renderer reads those
/// lists, culls by bounding sphere against each camera's frustum, layer mask and layer distances,
/// draws one shadow map from the sun, the opaque meshes with haze from near to far, the outlines,
/// the sky gradient behind them all, the water, then the trails and particles, blended. Static
/// renderers of one material near each other are merged into one draw. This is the only code that
/// talks to OpenGL ES; it needs the window's context to be current, and must go before the window
/// does.
class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int64_t triangles = 0;        // drawn for the cameras, shadow pass not counted
        int64_t shadowTriangles = 0;  // drawn into the shadow map
    };

    explicit Renderer(Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws and shows a picture in every frame's drawing phase.
    void Attach(Runtime& runtime);
    /// Draws every enabled camera, in increasing depth, into its target or the window.
    void Draw();
    /// The window's picture as last drawn (before it is shown).
    Image ReadPixels() const;
    /// What a camera last drew into this target.
    Image ReadPixels(const RenderTexture& target) const;
    const Stats& LastFrame() const { return _stats; }

private:
    struct Gpu;
    void DrawCamera(Camera& camera);
    void DrawOutlines(const Camera& camera, const glm::mat4& viewProjection, int width, int height);
    void DrawTrails(const Camera& camera);
    void DrawParticles(const Camera& camera);
    std::unique_ptr<Gpu> _gpu;
    std::unique_ptr<InterfaceRenderer> _interface;  // canvases, drawn after each camera and over all
    Window& _window;
    Stats _stats;
};

}  // namespace Engine
