#pragma once
#include <vector>

#include "Engine/Values/Math.h"
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Selectors/AEnumDataSelectorAsset.h"

namespace GameCore {

/// Wired events by 2D vector, as a shared asset; keys match by exact component equality.
class Vector2ActionSelector : public AEnumDataSelectorAsset<Engine::Vector2, Engine::WiredEvent<>> {
public:
    using Vector2WiredEventTypeData = TypeData<Engine::Vector2, Engine::WiredEvent<>>;
    static void Describe(Engine::Type<Vector2ActionSelector>& type);

    std::vector<Vector2WiredEventTypeData> Datas() const override { return datas; }
    /// Raises the event under the key, if there is one.
    void Invoke(Engine::Vector2 key);

    std::vector<Vector2WiredEventTypeData> datas;
};

}  // namespace GameCore
