/*
 * Builds animal records, dresses them in skins and turns them to and from JSON text. ToJson and
 * FromJson mirror each other over the same six keys, so a member that is to survive storage has to
 * be handled in both. Two small helpers carry the optional name and skin as text or null in each
 * direction. PlayerInfo keeps the player's record through this pair.
 */
#include "QuestEngine/World/Records/AnimalData.h"

#include "Engine/Json/Json.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "QuestEngine/World/Records/AllyNameGiver.h"
#include "QuestEngine/World/Records/SkinData.h"

namespace QuestEngine {
namespace {

Engine::Json OptionalText(const std::optional<std::string>& text) {
    return text ? Engine::Json(*text) : Engine::Json(nullptr);
}

std::optional<std::string> ReadOptionalText(const Engine::Json& value) {
    if (value.IsNull()) return std::nullopt;
    return value.AsString();
}

}  // namespace

void AnimalData::Describe(Engine::Type<AnimalData>& type) {
    // Name and CurrentSkin may be null, which data files cannot write: they are read-only here.
    type.Property("Name", &AnimalData::NameText)
        .Field("IsTamed", &AnimalData::IsTamed)
        .Field("IsChild", &AnimalData::IsChild)
        .Field("Gender", &AnimalData::Gender)
        .Property("CurrentSkin", &AnimalData::CurrentSkinText)
        .Field("BoughtSkins", &AnimalData::BoughtSkins);
}

// The gender is drawn once and handed on, so the name and the stored gender come from the same
// draw.
AnimalData::AnimalData(bool isChild)
    : AnimalData(GameCore::Tools::RandomEnum<QuestEngine::Gender>(), isChild) {}

// The type is written QuestEngine::Gender because inside the class the plain word Gender means the
// member.
AnimalData::AnimalData(QuestEngine::Gender gender, bool isChild)
    : Name(AllyNameGiver::Get(gender)), IsChild(isChild), Gender(gender) {}

std::shared_ptr<AnimalData> AnimalData::Tame(std::string name, QuestEngine::Gender gender, SkinData* skin,
                                             bool isChild) {
    auto data = std::make_shared<AnimalData>(std::move(name), gender, isChild);
    data->BoughtSkin(skin);
    data->IsTamed = true;
    return data;
}

void AnimalData::BoughtSkin(SkinData* skin) {
    // The record keeps the skin's name and not the pointer, which is what lets it be written out
    // as text.
    const std::string& name = GameCore::Checked(skin).Name();
    CurrentSkin = name;
    BoughtSkins.push_back(name);
}

std::string AnimalData::ToJson() const {
    Engine::Json skins = Engine::Json::Array();
    for (const std::string& skin : BoughtSkins)
        skins.Push(skin);
    // The gender is written as its number, 0 for FEMALE and 1 for MALE, so renumbering the enum
    // would change the meaning of records already stored.
    return Engine::Json::Object({{"Name", OptionalText(Name)},
                                 {"IsTamed", IsTamed},
                                 {"IsChild", IsChild},
                                 {"Gender", static_cast<int>(Gender)},
                                 {"CurrentSkin", OptionalText(CurrentSkin)},
                                 {"BoughtSkins", std::move(skins)}})
        .Dump();
}

std::shared_ptr<AnimalData> AnimalData::FromJson(const std::string& json) {
    // PlayerInfo::Load takes the null result as the cue to seed a new record, whereas a throw
    // makes it keep the one it holds.
    if (json.empty()) return nullptr;
    Engine::Json stored = Engine::Json::Parse(json);
    if (stored.IsNull()) return nullptr;
    if (!stored.IsObject()) throw Engine::JsonError("an animal's record is a JSON object");
    // Filled apart from any record in use: if a later line throws, this one is dropped and the
    // caller never sees it half read.
    auto data = std::make_shared<AnimalData>();
    // An absent key leaves the member's default, so {"Name":"Rex"} gives an untamed adult MALE in
    // the "Default" skin with no bought skins. A null CurrentSkin is different: it replaces
    // "Default" with no skin.
    if (const Engine::Json* name = stored.Find("Name")) data->Name = ReadOptionalText(*name);
    if (const Engine::Json* tamed = stored.Find("IsTamed")) data->IsTamed = tamed->AsBool();
    if (const Engine::Json* child = stored.Find("IsChild")) data->IsChild = child->AsBool();
    if (const Engine::Json* gender = stored.Find("Gender")) {
        const std::int64_t number = gender->AsInt();
        // Checked before the cast, since a 2 would otherwise become a Gender equal to neither
        // named value.
        if (number != 0 && number != 1) throw Engine::JsonError("an animal's gender is 0 or 1");
        data->Gender = static_cast<QuestEngine::Gender>(number);
    }
    if (const Engine::Json* skin = stored.Find("CurrentSkin")) data->CurrentSkin = ReadOptionalText(*skin);
    if (const Engine::Json* skins = stored.Find("BoughtSkins")) {
        for (const Engine::Json& bought : skins->Items())
            data->BoughtSkins.push_back(bought.AsString());
    }
    return data;
}

std::string PayloadText(const std::shared_ptr<AnimalData>& data) {
    return data ? data->ToString() : "null";
}

}  // namespace QuestEngine
