#pragma once
#include <memory>

#include <glm/glm.hpp>

namespace Engine {

/// Draws the interface for the renderer: the world canvases inside each camera's pass, with the
/// depth test, and the screen canvases over everything, in sort order. Each canvas's triangles go in
/// runs of one picture and one clip (a scissor), one draw each, alpha premultiplied. Pictures are
/// uploaded once, and again when a glyph atlas's version changes. It needs the drawing context the
/// renderer uses and must go before it.
class InterfaceRenderer {
public:
    InterfaceRenderer();
    ~InterfaceRenderer();
    InterfaceRenderer(const InterfaceRenderer&) = delete;
    InterfaceRenderer& operator=(const InterfaceRenderer&) = delete;

    /// Into the framebuffer bound now, which a camera has just drawn with this view and projection.
    void DrawWorld(const glm::mat4& viewProjection);
    /// Into the window's framebuffer of this size; also tells the interface the window's size.
    void DrawScreen(int width, int height);
    /// Draws of the last frame: its DrawWorld calls and the DrawScreen that ended it.
    int DrawCalls() const { return _lastDrawCalls; }

private:
    struct Gpu;
    std::unique_ptr<Gpu> _gpu;
    int _drawCalls = 0;
    int _lastDrawCalls = 0;
};

}  // namespace Engine
