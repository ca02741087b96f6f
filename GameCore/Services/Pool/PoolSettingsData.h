#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Loading/Template.h"
#include "Engine/Types/Type.h"

namespace GameCore {

/// One key of the pool: the template its instances are copies of, and how many to make at start.
/// The template's root is expected to carry a SpawnedObject.
struct PoolSetteings {
    static void Describe(Engine::Type<PoolSetteings>& type);

    /// "key\ntemplate\nstartCount".
    std::string ToString() const;

    std::string Key;
    Engine::Ref<Engine::Template> Template;
    int startCount = 0;
};

/// The keys of a pool with their templates.
class PoolSettingsData : public Engine::Asset {
public:
    static void Describe(Engine::Type<PoolSettingsData>& type);

    void Enabled() override;

    /// Key to template, built from Settings on first need and kept. A key written twice cannot be
    /// built: that throws std::invalid_argument, and the next need tries again.
    const std::unordered_map<std::string, Engine::Ref<Engine::Template>>& DictSettings();

    std::vector<PoolSetteings> Settings;

private:
    std::optional<std::unordered_map<std::string, Engine::Ref<Engine::Template>>> _dictSettings;
};

}  // namespace GameCore
