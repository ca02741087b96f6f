#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Loading/Template.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Types/Type.h"

namespace QuestEngine {

/// An authoring tool that covers the terrain with water tiles, under itself, wherever the ground
/// reaches down to the water level somewhere under a tile.
class WaterTilesGenerator : public Engine::Component {
public:
    static void Describe(Engine::Type<WaterTilesGenerator>& type);

    /// A tile at every step of the tile's size over the terrain, from its corner, where the ground
    /// at the tile's middle or at one of its corners is at or below the water level.
    void GenerateTiles();
    /// Destroys everything under the generator, inactive entities included.
    void ClearChilds();

private:
    bool UnderWater(const Engine::Terrain& terrain, float x, float z) const;

    float _waterLevel = 20;
    Engine::Ref<Engine::Template> _tileTemplate;
    Engine::Ref<Engine::Terrain> _terrain;
    /// x across the world's x axis, y along its z axis.
    glm::vec2 _tileSize{10, 10};
};

}  // namespace QuestEngine
