/*
 * Fills a terrain with copies of a template once, when the component wakes. Each attempt draws a
 * candidate spot with a turn and a scale, rejects it by height, slope or distance to the spots
 * already kept, and otherwise asks the Runtime for a copy under this entity. Accepted spots are
 * remembered only while this runs.
 */
#include "Engine/Render/Terrain/TerrainScatter.h"

#include <random>
#include <vector>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Math.h"

namespace Engine {

void TerrainScatter::Describe(Type<TerrainScatter>& type) {
    type.Field("template", &TerrainScatter::_template)
        .Field("terrain", &TerrainScatter::_terrain)
        .Field("count", &TerrainScatter::_count)
        .Field("seed", &TerrainScatter::_seed)
        .Field("minHeight", &TerrainScatter::_minHeight)
        .Field("maxHeight", &TerrainScatter::_maxHeight)
        .Field("maxSlope", &TerrainScatter::_maxSlope)
        .Field("minScale", &TerrainScatter::_minScale)
        .Field("maxScale", &TerrainScatter::_maxScale)
        .Field("spacing", &TerrainScatter::_spacing);
}

void TerrainScatter::Woken() {
    const Terrain& terrain = *_terrain;
    const Template& source = *_template;
    // Our own generator, not the run's: the scenery must not shift the game's random numbers.
    std::mt19937 random(_seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const glm::vec3 corner = terrain.Position();
    std::vector<glm::vec2> placed;
    // At most forty tries a copy, so ground where few spots fit ends with fewer copies rather than
    // looping on: a count of 10 stops after 400.
    for (int attempt = 0; attempt < _count * 40 && static_cast<int>(placed.size()) < _count; ++attempt) {
        const glm::vec2 spot(corner.x + unit(random) * terrain.Size(),
                             corner.z + unit(random) * terrain.Size());
        // Drawn before the tests, so a rejected spot uses as many random numbers as a kept one,
        // and changing a limit does not shift later candidates.
        const float turn = unit(random) * 360.0f, scale = Lerp(_minScale, _maxScale, unit(random));
        const float height = terrain.SampleHeight(spot.x, spot.y);
        // The normal's y is the cosine of the slope: 0.5 means 60 degrees. The clamp keeps
        // rounding past 1 from making acos return NaN.
        const float slope = std::acos(Clamp(terrain.SampleNormal(spot.x, spot.y).y, -1.0f, 1.0f)) * Rad2Deg;
        if (height - corner.y < _minHeight || height - corner.y > _maxHeight || slope > _maxSlope) continue;
        bool crowded = false;
        for (glm::vec2 other : placed)
            crowded = crowded || Distance(other, spot) < _spacing;
        if (crowded) continue;
        placed.push_back(spot);
        Entity& copy = Runtime::Current().Instantiate(source.Root(), &GetEntity());
        // Set into the ground by 0.2, so a base on a slope shows less of a gap.
        copy.GetTransform().SetPosition({spot.x, height - 0.2f, spot.y});
        copy.GetTransform().SetLocalRotation(Euler(0, turn, 0));
        copy.GetTransform().SetLocalScale(glm::vec3(scale));
    }
}

}  // namespace Engine
