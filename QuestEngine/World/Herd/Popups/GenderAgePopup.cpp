/*
 * While enabled, the popup listens to its name field and passes each change to ShowNameCheck,
 * which decides whether the confirm button shows. The gender is read from the player's info each
 * time it is needed and not kept here, so a random name follows the choice as it stands at that
 * moment. OnStart reads gender, age and skin, reports them to analytics, and only then writes to
 * the player's record.
 */
#include "QuestEngine/World/Herd/Popups/GenderAgePopup.h"

#include "Engine/Data/Enums.h"
#include "Engine/Json/Json.h"
#include "Engine/Log/Log.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Variables/LocalNow.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/World/Herd/Popups/NameCheck.h"
#include "QuestEngine/World/Records/AllyNameGiver.h"

namespace QuestEngine {

// What data may call: OnStart() (the confirm button), GenerateRandomName(), OnInputChange(text),
// SetPlayerMaterialToSkinChanger(); read PlayerGender.

void GenderAgePopup::Describe(Engine::Type<GenderAgePopup>& type) {
    using Self = GenderAgePopup;
    type.Field("_name", &Self::_name)
        .Field("_notValidTextColor", &Self::_notValidTextColor)
        .Field("_skinChanger", &Self::_skinChanger)
        .Field("_done", &Self::_done)
        .Field("_playerRenderer", &Self::_playerRenderer)
        .Field("_playerInfo", &Self::_playerInfo)
        .Field("_years", &Self::_years)
        .Operation("OnStart", &Self::OnStart)
        .Operation("GenerateRandomName", &Self::GenerateRandomName)
        .Operation("OnInputChange", &Self::OnInputChange)
        .Operation("SetPlayerMaterialToSkinChanger", &Self::SetPlayerMaterialToSkinChanger)
        .Property("PlayerGender", &Self::PlayerGender);
}

void GenderAgePopup::Enabled() {
    _name->OnValueChanged().AddListener(this, &GenderAgePopup::OnInputChange);
}

void GenderAgePopup::Disabled() {
    // The field may already be gone when the popup is disabled, and then there is nothing to take
    // the listener off.
    if (_name) _name->OnValueChanged().RemoveListener(this, &GenderAgePopup::OnInputChange);
}

Gender GenderAgePopup::PlayerGender() const {
    return GameCore::Checked(_playerInfo->PalyerGender()).Value();
}

void GenderAgePopup::GenerateRandomName() {
    _name->SetText(AllyNameGiver::Get(PlayerGender()));
}

void GenderAgePopup::OnInputChange(std::string text) {
    ShowNameCheck(text, *_name, *_done, _notValidTextColor.Value());
}

void GenderAgePopup::SetPlayerMaterialToSkinChanger() {
    _skinChanger->SetMaterial(_playerRenderer.Get());
}

void GenderAgePopup::OnStart() {
    const Gender gender = PlayerGender();
    // A two-way choice: a value other than MALE is logged and reported as female, while the event
    // below sends the enum's own text.
    const bool male = gender == Gender::MALE;
    Engine::Log::Info(Engine::Format("gender : {0}", male ? "Male" : "Female"));
    Engine::Analytics::SetUserGender(male ? Engine::AnalyticsGender::Male : Engine::AnalyticsGender::Female);

    // Only whole years count: an age of 8 entered in 2024 gives 2016, whether or not the birthday
    // has passed.
    const int birthYear = GameCore::IntegerMath::Subtract(GameCore::LocalNow().Year(), _years->Value());
    Engine::Log::Info(Engine::Format("birthYear : {0}", birthYear));
    Engine::Analytics::SetUserBirthYear(birthYear);

    SkinData& skin = GameCore::Checked(_skinChanger->CurrentSkin());
    Engine::Log::Info(Engine::Format("_skinChanger.CurrentSkin : {0}", skin.Name()));
    Engine::Analytics::Send(
        "First Skin",
        Engine::Json::Object({{"Name", skin.Name()},
                              {"Gender", Engine::Enums::Text(typeid(Gender), static_cast<int64_t>(gender))},
                              {"BurthYear", birthYear}}));

    // Load comes before the write to Data(), so the tamed flag lands on the record as loaded and
    // is not set ahead of it.
    _playerInfo->Load();
    _playerInfo->Data()->IsTamed = true;
    _playerInfo->BoughtSkin(&skin);
}

}  // namespace QuestEngine
