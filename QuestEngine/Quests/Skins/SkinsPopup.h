#pragma once
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/Quests/Skins/AnimalSkinSetter.h"
#include "QuestEngine/Quests/Skins/SkinCamerarotationView.h"
#include "QuestEngine/Quests/Skins/SkinsDataCollection.h"
#include "QuestEngine/World/Herd/Taming/AllyInfo.h"
#include "QuestEngine/World/Records/PlayerInfo.h"

namespace QuestEngine {

/// The skin shop: shows the player's animal and the tamed herd members around, one at a time, tries
/// every skin of the game on the chosen one, and buys or puts on the skin shown. Trying on changes
/// only the look; closing dresses every animal as its record says again.
class SkinsPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<SkinsPopup>& type);

    void Open();
    /// Pays for the skin shown and puts it on the chosen animal, or reports the missing coins.
    void Buy();
    /// Puts the skin shown on the chosen animal for good.
    void Apply();
    void OnClose();
    void SwitchToNextSkin();
    void SwitchToPrevSkin();
    void SwitchToNextCharacter();
    void SwitchToPrevCharacter();

    SkinsDataCollection& Collection() const { return SkinsDataCollection::Instance(); }
    const std::vector<Engine::Ref<SkinData>>& Skins() const { return Collection().Skins(); }
    /// Never null: throws while no animal is listed.
    AnimalSkinSetter* ChoosedCharacter() const;
    bool OnlyOneCharacter() const { return _currentCharacters && _currentCharacters->size() == 1; }
    /// Never null: throws past the end of the list.
    SkinData* CurrentSkin() const { return &Collection().At(_indexOfCurrentSkin); }
    bool CurrentSkinBougth() const;

private:
    void StepCharacter(int step);
    /// The shown skin becomes the one the chosen animal wears.
    void ShowWornSkin();
    void RefreshView();

    Engine::Ref<Engine::Entity> _buyButton;
    Engine::Ref<Engine::Entity> _applyButtonEntity;
    Engine::Ref<Engine::Entity> _choosedIconEntity;
    Engine::Ref<Engine::Entity> _prevButtonEntity;
    Engine::Ref<Engine::Entity> _nextButtonEntity;
    Engine::Ref<Engine::Entity> _playerRendererEntity;
    Engine::Ref<Engine::Label> _nameCharancter;
    Engine::Ref<Engine::Label> _price;
    Engine::Ref<SkinCamerarotationView> _camerarotationView;
    Engine::Ref<GameCore::IntVariable> _money;
    Engine::Ref<PlayerInfo> _playerInfo;
    /// The herd store, which holds the herd members' skins; none in a shop for the player alone.
    Engine::Ref<AllyInfo> _allyInfo;
    GameCore::WiredEventInt _onNotEnoughMonet;
    GameCore::WiredEvent OnSkinBought;

    /// None until the first opening.
    std::optional<std::vector<Engine::Ref<AnimalSkinSetter>>> _currentCharacters;
    int _indexOfCoosedCharacter = 0;
    int _indexOfCurrentSkin = 0;
};

}  // namespace QuestEngine
