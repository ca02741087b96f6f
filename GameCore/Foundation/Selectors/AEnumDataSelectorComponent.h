#pragma once
#include "Engine/Core/Component.h"
#include "GameCore/Foundation/Selectors/IEnumDataSelector.h"

namespace GameCore {

/// A selector on a scene entity. Its dictionary is built at the first use and never again, so it
/// keeps the list as it was then.
template <class TEnumType, class TDataType>
class AEnumDataSelectorComponent : public EnumDataSelector<Engine::Component, TEnumType, TDataType> {};

}  // namespace GameCore
