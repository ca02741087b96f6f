/*
 * Describes a skin to the type system and fills one in from a picture.
 */
#include "QuestEngine/World/Records/SkinData.h"

#include <algorithm>

#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

void SkinData::Describe(Engine::Type<SkinData>& type) {
    type.Field("_texture", &SkinData::_texture)
        .Field("_price", &SkinData::_price)
        .Property("Price", &SkinData::Price)
        .Operation("Creating", &SkinData::Creating);
}

void SkinData::Creating(Engine::Sprite* texture) {
    Engine::Sprite& picture = GameCore::Checked(texture);
    _texture = &picture;
    // A copy is edited, so the picture keeps its own name: a sprite called "Red_Fox&Hat" gives a
    // skin called "Red Fox Hat".
    std::string name = picture.Name();
    std::replace(name.begin(), name.end(), '&', ' ');
    std::replace(name.begin(), name.end(), '_', ' ');
    SetName(std::move(name));
    _price = 1000;
}

}  // namespace QuestEngine
