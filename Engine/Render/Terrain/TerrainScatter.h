#pragma once
#include <cstdint>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Loading/Template.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// Places copies of a template on a terrain when it wakes, as children of its entity: at random
/// spots (the same for the same seed) whose height and slope fit, each turned and sized a little
/// differently. For trees, rocks and other scenery.
class TerrainScatter : public Component {
public:
    static void Describe(Type<TerrainScatter>& type);

    void Woken() override;

private:
    Ref<Template> _template;
    Ref<Terrain> _terrain;
    int _count = 10;
    uint32_t _seed = 1;
    /// Heights above the terrain's base, in metres, between which copies may stand.
    float _minHeight = 2;
    float _maxHeight = 30;
    /// Steepest ground, in degrees, a copy may stand on.
    float _maxSlope = 25;
    float _minScale = 0.8f;
    float _maxScale = 1.25f;
    /// Copies keep at least this far apart.
    float _spacing = 6;
};

}  // namespace Engine
