#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/InputField.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/References.h"
#include "QuestEngine/Quests/Skins/TextureSkinOnMaterialChnager.h"
#include "QuestEngine/World/Records/Gender.h"
#include "QuestEngine/World/Records/PlayerInfo.h"

namespace QuestEngine {

/// The first run's popup: the player names the animal and chooses gender, age and first skin.
class GenderAgePopup : public Engine::Component {
public:
    static void Describe(Engine::Type<GenderAgePopup>& type);

    /// Listens to the name field while enabled.
    void Enabled() override;
    void Disabled() override;

    Gender PlayerGender() const;
    void GenerateRandomName();
    void OnInputChange(std::string text);
    /// The skin picker dresses the player's own animal.
    void SetPlayerMaterialToSkinChanger();
    /// Confirms: tells analytics the gender, birth year and first skin, then stores the player's
    /// tamed record wearing that skin. The typed name reaches the record through the name variable.
    void OnStart();

private:
    Engine::Ref<Engine::InputField> _name;
    GameCore::ColorReference _notValidTextColor{Engine::Color::Red};
    Engine::Ref<TextureSkinOnMaterialChnager> _skinChanger;
    Engine::Ref<Engine::Entity> _done;
    Engine::Ref<Engine::MeshRenderer> _playerRenderer;
    Engine::Ref<PlayerInfo> _playerInfo;
    /// The age entered.
    Engine::Ref<GameCore::IntVariable> _years;
};

}  // namespace QuestEngine
