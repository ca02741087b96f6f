/*
 * Fills the labels and icons of a dashboard from the entity its context holder describes. The
 * record elements share one InitByContext, which fetches the record through the entity's IAlly and
 * passes it to the InitByData that each class overrides. The creature name takes no record and
 * reads CreatureAISystem instead, so it does not depend on an IAlly.
 */
#include "QuestEngine/World/Herd/Dashboards/DashboardElements.h"

#include "Engine/Core/Entity.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"
#include "QuestEngine/World/Herd/Taming/IAlly.h"

namespace QuestEngine {

// What data may call: InitByData(record) on the record elements.

// A young animal waits for its record until it is named; till then its elements stay as they are.
void DashboardRecordElement::InitByContext(IContextHolder* contextHoder) {
    Engine::Entity& described = GameCore::Checked(GameCore::Checked(contextHoder).entity());
    // Only a missing record is a normal case here; the IAlly itself goes through Checked, so a
    // described entity is expected to have one. The local shared_ptr keeps the record alive until
    // it is moved into InitByData.
    if (std::shared_ptr<AnimalData> data = GameCore::Checked(described.GetComponent<IAlly>()).Data())
        InitByData(std::move(data));
}

void DashboardNameText::Describe(Engine::Type<DashboardNameText>& type) {
    type.Operation("InitByData", &DashboardNameText::InitByData);
}

void DashboardNameText::InitByData(std::shared_ptr<AnimalData> data) {
    // The label is looked up again on each fill and must sit on this very entity, not on a child.
    GameCore::Checked(GetEntity().GetComponent<Engine::Label>())
        .SetText(GameCore::Checked(data.get()).NameText());
}

void DashboardAgeIcon::Describe(Engine::Type<DashboardAgeIcon>& type) {
    type.Field("_adult", &DashboardAgeIcon::_adult)
        .Field("_child", &DashboardAgeIcon::_child)
        .Field("_icon", &DashboardAgeIcon::_icon)
        .Operation("InitByData", &DashboardAgeIcon::InitByData);
}

void DashboardAgeIcon::InitByData(std::shared_ptr<AnimalData> data) {
    _icon->SetSprite(GameCore::Checked(data.get()).IsChild ? _child.Get() : _adult.Get());
}

void DashoardGenderIcon::Describe(Engine::Type<DashoardGenderIcon>& type) {
    type.Field("_male", &DashoardGenderIcon::_male)
        .Field("_female", &DashoardGenderIcon::_female)
        .Field("_icon", &DashoardGenderIcon::_icon)
        .Operation("InitByData", &DashoardGenderIcon::InitByData);
}

void DashoardGenderIcon::InitByData(std::shared_ptr<AnimalData> data) {
    // Only MALE picks _male; every other value of Gender falls to _female.
    _icon->SetSprite(GameCore::Checked(data.get()).Gender == Gender::MALE ? _male.Get() : _female.Get());
}

}  // namespace QuestEngine

namespace CreatureAI {

void DashboardCreatureNameText::InitByContext(QuestEngine::IContextHolder* contextHoder) {
    Engine::Entity& described = GameCore::Checked(GameCore::Checked(contextHoder).entity());
    const auto& ai = GameCore::Checked(described.GetComponent<CreatureAISystem>());
    GameCore::Checked(GetEntity().GetComponent<Engine::Label>()).SetText(ai.DisplayName());
}

}  // namespace CreatureAI
