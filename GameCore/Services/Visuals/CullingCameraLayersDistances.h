#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Camera.h"

/// How far the camera draws one layer, in metres.
struct LayerCullDisatnce {
    static void Describe(Engine::Type<LayerCullDisatnce>& type);
    LayerCullDisatnce() = default;
    LayerCullDisatnce(int layer, float distance);
    operator float() const { return _distance; }

    std::string _layerName;  // the layer's name when the entry was made
    int _layer = 0;
    float _distance = 0;
};

namespace GameCore {

/// Per-layer culling distances for a camera: one entry for each of the 32 layers.
class CullingCameraLayersDistances : public Engine::Component {
public:
    static constexpr int LayerCount = 32;
    static void Describe(Engine::Type<CullingCameraLayersDistances>& type);

    void SetDistancesToCamera();

    /// Takes the entity's camera when none is set, rebuilds a table of the wrong length at the
    /// default distance, then applies it.
    void Validated() override;
    void FirstFrame() override { SetDistancesToCamera(); }

private:
    Engine::Ref<Engine::Camera> _camera;
    float _defaultDistance = 50;
    std::vector<LayerCullDisatnce> _disatnces;
};

}  // namespace GameCore
