/*
 * Works in two steps that share the young and its camera: OnTryMakeChild stores both and starts
 * the preview, and Done uses them to finish, so Done needs an earlier OnTryMakeChild. In between,
 * the name field feeds ShowNameCheck, the buttons write the gender as text, and the skin picker
 * works on the young's own renderer. Done builds the record from these choices, gives it to the
 * young and sends it out through the event.
 */
#include "QuestEngine/World/Herd/Popups/SelectSkinNameGenderPopup.h"

#include <stdexcept>

#include "Engine/Data/Enums.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/World/Herd/Popups/NameCheck.h"
#include "QuestEngine/World/Herd/Taming/IAlly.h"
#include "QuestEngine/World/Records/AllyNameGiver.h"

namespace QuestEngine {

// What data may call:
//   OnTryMakeChild(entity)   the young made by the taming controller
//   GenerateRandomName(), OnInputChange(text), Done()
//   Gender (write)           "MALE" or "FEMALE", from the gender buttons

void SelectSkinNameGenderPopup::Describe(Engine::Type<SelectSkinNameGenderPopup>& type) {
    using Self = SelectSkinNameGenderPopup;
    type.Field("_name", &Self::_name)
        .Field("_done", &Self::_done)
        .Field("_notValidTextColor", &Self::_notValidTextColor)
        .Field("_skinChanger", &Self::_skinChanger)
        .Field("_cameraParent", &Self::_cameraParent)
        .Field("_onNameChoosed", &Self::_onNameChoosed)
        .Field("Gender", &Self::Gender)
        .Operation("OnTryMakeChild", &Self::OnTryMakeChild)
        .Operation("GenerateRandomName", &Self::GenerateRandomName)
        .Operation("OnInputChange", &Self::OnInputChange)
        .Operation("Done", &Self::Done)
        .Property("Gender", &Self::GenderText, &Self::SetGenderText);
}

void SelectSkinNameGenderPopup::Enabled() {
    _name->OnValueChanged().AddListener(this, &SelectSkinNameGenderPopup::OnInputChange);
}

void SelectSkinNameGenderPopup::Disabled() {
    if (_name) _name->OnValueChanged().RemoveListener(this, &SelectSkinNameGenderPopup::OnInputChange);
}

void SelectSkinNameGenderPopup::OnTryMakeChild(Engine::Entity* child) {
    Engine::Entity& young = *Engine::Ref<Engine::Entity>(child);
    _child = &young;
    Engine::MeshRenderer& renderer = GameCore::Checked(young.GetComponentInChildren<Engine::MeshRenderer>());
    Engine::Camera& camera = GameCore::Checked(young.GetComponentInChildren<Engine::Camera>(true));
    // Kept so that Done can switch off the same camera that is switched on here.
    _cameraEntity = &camera.GetEntity();
    _cameraEntity->SetActive(true);
    // What is published is the transform the camera hangs from, not the camera's own.
    _cameraParent->SetValue(camera.GetTransform().Parent());
    // A renderer owns its material, so the picker that holds it dresses this young alone.
    _skinChanger->SetMaterial(&renderer);
}

QuestEngine::Gender SelectSkinNameGenderPopup::GetGender() const {
    int64_t value = 0;
    std::string whyNot;
    // Gender alone means the text member here, which hides the enum of the same name; the enum
    // therefore needs its namespace in front. The parser's reason becomes the exception's message.
    if (!Engine::Enums::Parse(typeid(QuestEngine::Gender), Gender, value, &whyNot))
        throw std::invalid_argument(whyNot);
    return static_cast<QuestEngine::Gender>(value);
}

void SelectSkinNameGenderPopup::GenerateRandomName() {
    _name->SetText(AllyNameGiver::Get(GetGender()));
}

void SelectSkinNameGenderPopup::OnInputChange(std::string text) {
    ShowNameCheck(text, *_name, *_done, _notValidTextColor.Value());
}

void SelectSkinNameGenderPopup::Done() {
    // The gender is parsed while the record is being made, so a text that is no gender throws
    // before the young, the camera or the listeners are touched.
    std::shared_ptr<AnimalData> record =
        AnimalData::Tame(_name->Text(), GetGender(), _skinChanger->CurrentSkin(), true);
    // The young holds its record before the event goes out, so listeners receive the same record
    // that the animal already carries.
    GameCore::Checked(_child->GetComponent<IAlly>()).Init(record);
    _cameraEntity->SetActive(false);
    _onNameChoosed.Invoke(record);
}

}  // namespace QuestEngine
