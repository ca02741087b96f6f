/*
 * Supplies the authored text pairs, while the bases do the building and the lookups.
 */
#pragma once
#include <string>
#include <vector>

#include "GameCore/Foundation/Selectors/AEnumDataSelectorAsset.h"

namespace GameCore {

/// Texts by text, as a shared asset.
class StringStringSelector : public AEnumDataSelectorAsset<std::string, std::string> {
public:
    using StringStringTypeData = TypeData<std::string, std::string>;
    static void Describe(Engine::Type<StringStringSelector>& type);

    std::vector<StringStringTypeData> Datas() const override { return datas; }

    // Edits here do not reach a dictionary already built until the next Enabled.
    std::vector<StringStringTypeData> datas;
};

}  // namespace GameCore
