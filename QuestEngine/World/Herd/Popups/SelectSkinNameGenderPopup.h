#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/InputField.h"
#include "GameCore/Foundation/Variables/References.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "QuestEngine/Quests/Skins/TextureSkinOnMaterialChnager.h"
#include "QuestEngine/World/Records/AnimalData.h"
#include "QuestEngine/World/Records/Gender.h"

namespace QuestEngine {

/// Names a newborn young animal and picks its gender and first skin, with a preview of the young
/// itself through its own camera.
class SelectSkinNameGenderPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<SelectSkinNameGenderPopup>& type);

    /// Listens to the name field while enabled.
    void Enabled() override;
    void Disabled() override;

    /// Takes the young to name: switches on its camera and lets the skin picker dress it alone.
    void OnTryMakeChild(Engine::Entity* child);
    /// The chosen gender; throws for a text that is neither "MALE" nor "FEMALE".
    QuestEngine::Gender GetGender() const;
    void GenerateRandomName();
    void OnInputChange(std::string text);
    /// Gives the young its tamed record and announces it; the scene counts it into the herd.
    void Done();
    // The chosen gender's name, as the buttons write it.
    const std::string& GenderText() const { return Gender; }
    void SetGenderText(std::string gender) { Gender = std::move(gender); }

private:
    Engine::Ref<Engine::InputField> _name;
    Engine::Ref<Engine::Entity> _done;
    GameCore::ColorReference _notValidTextColor{Engine::Color::Red};
    Engine::Ref<TextureSkinOnMaterialChnager> _skinChanger;
    Engine::Ref<GameCore::TransformVariable> _cameraParent;
    WiredEventAllyData _onNameChoosed;
    Engine::Ref<Engine::Entity> _child;
    Engine::Ref<Engine::Entity> _cameraEntity;
    /// Written by the gender buttons through wiring.
    std::string Gender = "MALE";
};

}  // namespace QuestEngine
