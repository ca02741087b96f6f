#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Palette.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// The sea: a large square at its entity's height, centred on its entity, that moves in gentle
/// waves. Over its terrain it reads the depth (water level minus ground height) at every pixel, so
/// it turns from deep blue to a light turquoise and then to a foam band at the shore. A second
/// terrain gets its shore the same way; the fine grid of waves lies over the first.
class Water : public Component {
public:
    /// A grid of vertices, fine over the terrain and coarse beyond, wound to face up.
    struct Surface {
        std::vector<glm::vec3> positions;  // local, y = 0
        std::vector<uint32_t> indices;
    };

    static void Describe(Type<Water>& type);

    void Enabled() override;
    void Disabled() override;

    float Level() const;
    float Size() const { return _size; }
    /// Depth of water at a world x and z: a large number where there is no terrain.
    float Depth(float x, float z) const;
    const Surface& GetSurface() const;
    /// The ground under the water; null for open sea everywhere.
    const Terrain* GetTerrain() const { return _terrain.Get(); }
    /// A second island's ground under the same sea, with its own shore; may be null.
    const Terrain* GetSecondTerrain() const { return _secondTerrain.Get(); }

    Color DeepColor() const { return _deepColor; }
    Color ShallowColor() const { return _shallowColor; }
    Color ShoreColor() const { return _shoreColor; }
    /// Water shallower than this, in metres, shows the shore band.
    float ShoreDepth() const { return _shoreDepth; }
    /// Water this deep or deeper has the deep colour.
    float FadeDepth() const { return _fadeDepth; }
    float WaveHeight() const { return _waveHeight; }
    float WaveSpeed() const { return _waveSpeed; }

private:
    Ref<Terrain> _terrain;
    Ref<Terrain> _secondTerrain;
    float _size = 2400;
    /// The spacing of the vertices over the terrain; outside it the grid is coarse.
    float _cellSize = 10;
    Color _deepColor = Palette::SeaDeep;
    Color _shallowColor = Palette::SeaShallow;
    Color _shoreColor = Palette::Foam;
    float _shoreDepth = 0.5f;
    float _fadeDepth = 6;
    float _waveHeight = 0.12f;
    float _waveSpeed = 1;

    mutable std::unique_ptr<Surface> _surface;
};

}  // namespace Engine
