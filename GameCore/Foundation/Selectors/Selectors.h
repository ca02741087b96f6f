#pragma once
#include <vector>

#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Selectors/AEnumDataSelectorAsset.h"

namespace GameCore {

/// A list of selector assets whose dictionaries Init rebuilds.
class Selectors : public Engine::Asset {
public:
    static void Describe(Engine::Type<Selectors>& type);

    /// Runs the enable hook of every listed selector, in list order.
    void Init();

    std::vector<Engine::Ref<ASelectorAsset>> selectors;
};

/// An empty data asset standing for one value of an enumeration.
class EnumAsset : public Engine::Asset {};

}  // namespace GameCore
