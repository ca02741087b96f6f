#include "QuestEngine/World/Records/PlayerInfo.h"

#include "Engine/Json/Json.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"

namespace QuestEngine {

void PlayerInfo::Describe(Engine::Type<PlayerInfo>& type) {
    using Self = PlayerInfo;
    SingletonData::Describe(type);
    type.Field("_palyerName", &Self::_palyerName)
        .Field("_palyerGender", &Self::_palyerGender)
        .Operation("Load", &Self::Load)
        .Operation("Save", &Self::Save)
        .Operation("BoughtSkin", &Self::BoughtSkin)
        .Operation("ResetDefault", &Self::ResetDefault);
}

void PlayerInfo::Load() {
    const std::string stored = Engine::Runtime::Current().GetSettings().GetString(storageKey);
    std::shared_ptr<AnimalData> data;
    try {
        data = AnimalData::FromJson(stored);
    } catch (const Engine::JsonError& error) {
        // The game goes on with the record it holds; the damaged text is replaced at the next save.
        Engine::Log::Error(
            std::string("the stored player record is damaged and was not read: ") + error.what(), Path());
        return;
    }
    if (data) {
        _data = std::move(data);
        // The gender lives only in the record, so the variable follows it on every run.
        GameCore::Checked(_palyerGender.Get()).SetValue(_data->Gender);
        return;
    }
    _data = std::make_shared<AnimalData>(GameCore::Checked(_palyerName.Get()).Value(),
                                         GameCore::Checked(_palyerGender.Get()).Value(), false);
}

void PlayerInfo::Save() {
    Engine::Settings& settings = Engine::Runtime::Current().GetSettings();
    settings.SetString(storageKey, _data->ToJson());
    settings.Flush();
}

void PlayerInfo::BoughtSkin(SkinData* skin) {
    _data->BoughtSkin(skin);
    Save();
}

void PlayerInfo::ResetDefault() {
    _data = std::make_shared<AnimalData>(GameCore::Checked(_palyerName.Get()).Value());
    _data->IsTamed = true;
}

}  // namespace QuestEngine
