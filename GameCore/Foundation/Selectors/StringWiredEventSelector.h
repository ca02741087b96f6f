#pragma once
#include <string>
#include <vector>

#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Selectors/AEnumDataSelectorComponent.h"

namespace GameCore {

/// Wired events by text, on a scene entity.
class StringWiredEventSelector : public AEnumDataSelectorComponent<std::string, Engine::WiredEvent<>> {
public:
    using StringWiredEventTypeData = TypeData<std::string, Engine::WiredEvent<>>;
    static void Describe(Engine::Type<StringWiredEventSelector>& type);

    std::vector<StringWiredEventTypeData> Datas() const override { return datas; }
    /// Raises the event under the key; throws std::out_of_range for a key not listed.
    void Invoke(std::string key);

    std::vector<StringWiredEventTypeData> datas;
};

}  // namespace GameCore
