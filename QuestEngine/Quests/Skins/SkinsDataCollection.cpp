/*
 * Looks up skins by index or name and resets the player to the first one. NamedOrFirst builds on
 * IndexOf and At, so a name that matches nothing ends at index 0 instead of failing.
 */
#include "QuestEngine/Quests/Skins/SkinsDataCollection.h"

#include <stdexcept>

#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/Quests/Skins/SkinHelpers.h"

namespace QuestEngine {

// Data may call: ResetDefault, CreateAsset; read Skins.
void SkinsDataCollection::Describe(Engine::Type<SkinsDataCollection>& type) {
    using Self = SkinsDataCollection;
    SingletonData::Describe(type);
    type.Field("_skins", &Self::_skins)
        .Field("_playerInfo", &Self::_playerInfo)
        .Field("_playerMaterial", &Self::_playerMaterial)
        .Property("Skins", &Self::Skins)
        .Operation("ResetDefault", &Self::ResetDefault);
}

SkinData& SkinsDataCollection::At(int index) const {
    if (index < 0 || index >= static_cast<int>(_skins.size()))
        throw std::out_of_range("no skin at " + std::to_string(index) + " of " +
                                std::to_string(_skins.size()));
    return GameCore::Checked(_skins[static_cast<size_t>(index)].Get());
}

// Empty entries are skipped but still counted, so the result is a valid index for At. Of two skins
// with the same name, the earlier wins.
int SkinsDataCollection::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < _skins.size(); ++i)
        if (_skins[i] && _skins[i]->Name() == name) return static_cast<int>(i);
    return -1;
}

SkinData* SkinsDataCollection::NamedOrFirst(const std::string& name) const {
    if (_skins.empty()) return nullptr;
    const int index = IndexOf(name);
    return &At(index < 0 ? 0 : index);
}

void SkinsDataCollection::ResetDefault() {
    // Throws on an empty list, before any of the player's data is touched.
    SkinData& first = At(0);
    PlayerInfo& player = GameCore::Checked(_playerInfo.Get());
    player.BoughtSkin(&first);
    player.Data()->IsTamed = true;
    // Saved only after both the skin and the tamed flag are set, so the two are stored together.
    player.Save();
    SetCurrentTexture(PictureOf(first));
}

}  // namespace QuestEngine
