#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Ray.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"

namespace Engine {

/// A perspective view from its entity along the entity's forward (+z), with y up.
/// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right; screen points
/// are the same in pixels of what the camera draws into. Both carry, as z, the distance in metres
/// in front of the camera (negative behind it).
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);
    /// The main camera: the first enabled camera on an entity tagged "MainCamera", else the first
    /// enabled one that draws into the window; null when there is none.
    static Camera* Main();

    void Enabled() override;
    void Disabled() override;

    /// Vertical field of view in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float Near() const { return _near; }
    float Far() const { return _far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    Color ClearColor() const { return _clearColor; }
    /// Bit n set: entities on layer n are drawn.
    uint32_t LayerMask() const { return _layerMask; }
    void SetLayerMask(uint32_t mask) { _layerMask = mask; }
    /// How far away things on `layer` are still drawn, in metres: the far plane unless a distance
    /// above zero is given for that layer.
    float CullDistance(int layer) const;
    void SetCullDistances(std::vector<float> distances) { _layerCullDistances = std::move(distances); }
    /// Null: draws into the window.
    RenderTexture* Target() const { return _target.Get(); }
    void SetTarget(RenderTexture* target) { _target = target; }
    /// Cameras draw in increasing depth; later ones over earlier ones.
    int Depth() const { return _depth; }

    /// The size in pixels of what it draws into; the renderer keeps it up to date.
    int PixelWidth() const { return _pixelWidth; }
    int PixelHeight() const { return _pixelHeight; }
    void SetPixelSize(int width, int height);
    float Aspect() const { return static_cast<float>(_pixelWidth) / static_cast<float>(_pixelHeight); }

    glm::mat4 View() const;
    glm::mat4 Projection() const;
    glm::mat4 ViewProjection() const { return Projection() * View(); }

    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

private:
    float _fieldOfView = 50;
    float _near = 0.3f;
    float _far = 1500;
    Color _clearColor{0.5f, 0.7f, 0.9f, 1};
    uint32_t _layerMask = 0xFFFFFFFF;
    std::vector<float> _layerCullDistances;
    Ref<RenderTexture> _target;
    int _depth = 0;
    int _pixelWidth = 1280;
    int _pixelHeight = 720;
};

}  // namespace Engine
