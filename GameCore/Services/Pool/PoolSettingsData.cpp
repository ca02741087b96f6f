/*
 * Lists the pool's settings for the type system and turns the authored list into a map from key to
 * template. The map is built once, on enabling if the list has entries or else at the first call
 * of DictSettings. After that the kept map answers, so later edits of Settings do not reach it.
 */
#include "GameCore/Services/Pool/PoolSettingsData.h"

#include <stdexcept>

#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Debug/ValueText.h"

namespace GameCore {

void PoolSetteings::Describe(Engine::Type<PoolSetteings>& type) {
    type.Field("Key", &PoolSetteings::Key)
        .Field("Template", &PoolSetteings::Template)
        .Field("startCount", &PoolSetteings::startCount);
}

std::string PoolSetteings::ToString() const {
    return Engine::Format("{0}\n{1}\n{2}", Key, ObjectText(Template.Get()), startCount);
}

void PoolSettingsData::Describe(Engine::Type<PoolSettingsData>& type) {
    type.Field("Settings", &PoolSettingsData::Settings);
}

void PoolSettingsData::Enabled() {
    if (!Settings.empty()) DictSettings();
}

const std::unordered_map<std::string, Engine::Ref<Engine::Template>>& PoolSettingsData::DictSettings() {
    if (_dictSettings) return *_dictSettings;
    std::unordered_map<std::string, Engine::Ref<Engine::Template>> built;
    for (const PoolSetteings& setting : Settings) {
        // emplace leaves the first entry in place and reports false for a repeated key.
        if (!built.emplace(setting.Key, setting.Template).second)
            throw std::invalid_argument("the pool key '" + setting.Key + "' is written twice in " + Path());
    }
    // Kept only after the whole list went in, so a throw above leaves `_dictSettings` empty, not
    // half filled.
    _dictSettings = std::move(built);
    return *_dictSettings;
}

}  // namespace GameCore
