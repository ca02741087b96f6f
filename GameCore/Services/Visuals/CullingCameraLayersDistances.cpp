/*
 * Keeps a table of culling distances, one entry per layer, and copies it to a camera. Validated
 * fills in what is missing and then applies the table; SetDistancesToCamera can also be called
 * alone, as the first frame does.
 */
#include "GameCore/Services/Visuals/CullingCameraLayersDistances.h"

#include "Engine/Core/Entity.h"
#include "Engine/Values/Format.h"

void LayerCullDisatnce::Describe(Engine::Type<LayerCullDisatnce>& type) {
    type.Field("_layerName", &LayerCullDisatnce::_layerName)
        .Field("_layer", &LayerCullDisatnce::_layer)
        .Field("_distance", &LayerCullDisatnce::_distance);
}

// Layers have numbers only; an entry names its layer by that number.
LayerCullDisatnce::LayerCullDisatnce(int layer, float distance)
    : _layerName(Engine::Format("Layer {0}", layer)), _layer(layer), _distance(distance) {}

namespace GameCore {

void CullingCameraLayersDistances::Describe(Engine::Type<CullingCameraLayersDistances>& type) {
    using Self = CullingCameraLayersDistances;
    type.Field("_camera", &Self::_camera)
        .Field("_defaultDistance", &Self::_defaultDistance)
        .Field("_disatnces", &Self::_disatnces)
        .Operation("SetDistancesToCamera", &Self::SetDistancesToCamera);
}

void CullingCameraLayersDistances::Validated() {
    if (!_camera) _camera = GetEntity().GetComponent<Engine::Camera>();
    // A new component has an empty table, so it gets entries 0 to 31 at 50 each. A table that
    // already has 32 entries is kept, even when `_defaultDistance` has changed since.
    if (_disatnces.size() != LayerCount) {
        _disatnces.clear();
        for (int layer = 0; layer < LayerCount; ++layer)
            _disatnces.emplace_back(layer, _defaultDistance);
    }
    SetDistancesToCamera();
}

void CullingCameraLayersDistances::SetDistancesToCamera() {
    if (!_camera || _disatnces.empty()) return;
    // Each entry converts through its float operator, so only `_distance` is passed on. The
    // position in the table decides the layer; `_layer` and `_layerName` are not read.
    std::vector<float> distances(_disatnces.begin(), _disatnces.end());
    _camera->SetCullDistances(std::move(distances));
}

}  // namespace GameCore
