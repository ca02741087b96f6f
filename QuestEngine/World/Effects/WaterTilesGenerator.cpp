/*
 * Lays water tiles over a terrain on a regular grid and can remove them again. Generating walks
 * the grid row by row, probes the ground under each cell and puts a copy of the template under
 * this entity where water would show. It does not remove earlier tiles, so clear first when
 * generating anew, or a second layer joins the first.
 */
#include "QuestEngine/World/Effects/WaterTilesGenerator.h"

#include <stdexcept>
#include <vector>

#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Format.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Utilities/Tools.h"

namespace QuestEngine {

void WaterTilesGenerator::Describe(Engine::Type<WaterTilesGenerator>& type) {
    type.Field("_waterLevel", &WaterTilesGenerator::_waterLevel)
        .Field("_tileTemplate", &WaterTilesGenerator::_tileTemplate)
        .Field("_terrain", &WaterTilesGenerator::_terrain)
        .Field("_tileSize", &WaterTilesGenerator::_tileSize)
        .Operation("GenerateTiles", &WaterTilesGenerator::GenerateTiles)
        .Operation("ClearChilds", &WaterTilesGenerator::ClearChilds);
}

void WaterTilesGenerator::GenerateTiles() {
    // A step of nothing would never leave the terrain.
    if (!(_tileSize.x > 0 && _tileSize.y > 0))
        throw std::invalid_argument("the water tiles need a size above 0 both ways");
    const Engine::Terrain& terrain = *_terrain;
    const Engine::Template& tile = *_tileTemplate;
    const glm::vec3 corner = terrain.Position();
    const glm::vec2 end = glm::vec2(corner.x, corner.z) + terrain.Size();
    int made = 0;
    // Counted in whole steps, so that a long row gathers no rounding and oversteps no edge.
    for (int row = 0; corner.z + static_cast<float>(row) * _tileSize.y < end.y; ++row) {
        const float z = corner.z + static_cast<float>(row) * _tileSize.y;
        for (int column = 0; corner.x + static_cast<float>(column) * _tileSize.x < end.x; ++column) {
            const float x = corner.x + static_cast<float>(column) * _tileSize.x;
            // Tested before the copy is made, so dry cells cost no entity and take no number in
            // the tile names.
            if (!UnderWater(terrain, x, z)) continue;
            Engine::Entity& copy = Engine::Runtime::Current().Instantiate(tile.Root(), &GetEntity());
            copy.GetTransform().SetPosition({x, _waterLevel, z});
            copy.GetTransform().SetRotation(Engine::QuaternionIdentity());
            copy.SetName(Engine::Format("WaterTile_{0}:{1}_{2}", x, z, ++made));
        }
    }
}

bool WaterTilesGenerator::UnderWater(const Engine::Terrain& terrain, float x, float z) const {
    const glm::vec2 half = _tileSize / 2.0f;
    // The tile's position is taken as its middle. For a 10 by 10 tile at 20, 30 the probes fall on
    // 20, 30 and on the corners 25, 35; 15, 25; 25, 25 and 15, 35. One at the water level is
    // enough.
    const glm::vec2 probes[] = {glm::vec2(0), half, -half, {half.x, -half.y}, {-half.x, half.y}};
    for (const glm::vec2 offset : probes) {
        if (terrain.SampleHeight(x + offset.x, z + offset.y) <= _waterLevel) return true;
    }
    return false;
}

void WaterTilesGenerator::ClearChilds() {
    std::vector<Engine::Transform*> childs;
    GetEntity().GetComponentsInChildren(childs, true);
    // Left in the list, this entry would have the generator destroyed along with its tiles.
    childs.erase(childs.begin());  // the generator's own
    Engine::Log::Info(Engine::Format("childs.Count : {0}", static_cast<int>(childs.size())), Path());
    for (Engine::Transform* child : childs)
        GameCore::Tools::Destroy(child->GetEntity());
}

}  // namespace QuestEngine
