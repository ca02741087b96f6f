#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Render/Material.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Singletons/SingletonData.h"
#include "GameCore/Foundation/Variables/IResetable.h"
#include "QuestEngine/World/Records/PlayerInfo.h"
#include "QuestEngine/World/Records/SkinData.h"

namespace QuestEngine {

/// Every skin of the game, in the order the shop shows them; the first is the one a new player
/// wears. Animal records name skins, so lookups go by name.
class SkinsDataCollection : public GameCore::SingletonData<SkinsDataCollection>, public GameCore::IResetable {
public:
    static void Describe(Engine::Type<SkinsDataCollection>& type);

    /// The asset at "Data/SkinsDataCollection", kept for the run.
    static SkinsDataCollection& Instance() { return instance(); }

    const std::vector<Engine::Ref<SkinData>>& Skins() const { return _skins; }
    /// The skin at `index`; throws std::out_of_range past either end of the list.
    SkinData& At(int index) const;
    /// Where the first skin of that name stands; -1 for none.
    int IndexOf(const std::string& name) const;
    /// The first skin of that name, else the first of the list; null only when the list is empty.
    SkinData* NamedOrFirst(const std::string& name) const;

    /// The picture on the player's material.
    const std::shared_ptr<const Engine::Image>& CurrentTexture() const { return _playerMaterial.texture; }
    void SetCurrentTexture(std::shared_ptr<const Engine::Image> texture) {
        _playerMaterial.texture = std::move(texture);
    }
    const Engine::Material& PlayerMaterial() const { return _playerMaterial; }

    /// The player starts over in the first skin, owned, tamed and stored.
    void ResetDefault() override;

private:
    std::vector<Engine::Ref<SkinData>> _skins;
    Engine::Ref<PlayerInfo> _playerInfo;
    /// The player's look as authored; its picture is set from code.
    Engine::Material _playerMaterial;
};

}  // namespace QuestEngine
