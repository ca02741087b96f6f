#pragma once
#include "Engine/Core/Asset.h"
#include "GameCore/Foundation/Selectors/IEnumDataSelector.h"

namespace GameCore {

/// A data asset selector; its enable hook can also be run on demand, by Selectors.
class ASelectorAsset : public Engine::Asset {
public:
    void Enabled() override = 0;
};

/// A selector shared between scenes. Its dictionary is built again from the authored list each
/// time the asset is enabled, which drops what Add and Set put in before.
template <class TEnumType, class TDataType>
class AEnumDataSelectorAsset : public EnumDataSelector<ASelectorAsset, TEnumType, TDataType> {
public:
    void Enabled() override { this->_selector.Rebuild(this->Datas()); }
};

}  // namespace GameCore
