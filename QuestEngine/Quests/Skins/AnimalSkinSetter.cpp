#include "QuestEngine/Quests/Skins/AnimalSkinSetter.h"

#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/Quests/Skins/SkinHelpers.h"
#include "QuestEngine/Quests/Skins/SkinsDataCollection.h"

namespace QuestEngine {

// Data may call: Init(record), SetSkin(skin), BoughtSkin(skin), Active (write); read Data, CamraPivot.
void AnimalSkinSetter::Describe(Engine::Type<AnimalSkinSetter>& type) {
    using Self = AnimalSkinSetter;
    type.Field("_cameraEntity", &Self::_cameraEntity)
        .Field("_renderer", &Self::_renderer)
        .Operation("Init", &Self::Init)
        .Property("Data", &Self::Data)
        .Operation("SetSkin", &Self::SetSkin)
        .Operation("BoughtSkin", &Self::BoughtSkin)
        .Operation("Active", &Self::SetActive)
        .Property("CamraPivot", &Self::CamraPivot);
}

// A renderer's material is its own value here, so dressing one animal never touches another.
void AnimalSkinSetter::Init(std::shared_ptr<AnimalData> data) {
    _data = std::move(data);
    SkinData* skin =
        SkinsDataCollection::Instance().NamedOrFirst(GameCore::Checked(_data.get()).CurrentSkinText());
    // With no skins in the game the animal keeps the look it has.
    if (skin) SetSkin(skin);
}

void AnimalSkinSetter::SetSkin(SkinData* skin) {
    Dress(GameCore::Checked(_renderer.Get()), GameCore::Checked(skin));
}

void AnimalSkinSetter::BoughtSkin(SkinData* skin) {
    SetSkin(skin);
    GameCore::Checked(_data.get()).BoughtSkin(skin);
}

Engine::Transform* AnimalSkinSetter::CamraPivot() const {
    return GameCore::Checked(_cameraEntity.Get()).GetTransform().Parent();
}

void AnimalSkinSetter::SetActive(bool active) {
    GameCore::Checked(_cameraEntity.Get()).SetActive(active);
    GameCore::Checked(_renderer.Get()).GetEntity().SetLayer(active ? SkinLayer : DefaultLayer);
}

}  // namespace QuestEngine
