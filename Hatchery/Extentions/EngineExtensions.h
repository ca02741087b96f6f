#pragma once
#include "GameCore/Foundation/Utilities/EngineExtensions.h"
#include "GameCore/Foundation/Utilities/Tools.h"

// The framework's object helpers the library uses, with the hierarchy lists beside them.
namespace Hatchery::Extentions::EngineExtensions {

using GameCore::EngineExtensions::DelayAction;
using GameCore::EngineExtensions::DistanceTo;
using GameCore::EngineExtensions::FindNearWith;
using GameCore::EngineExtensions::GetInerfaceType;
using GameCore::EngineExtensions::GetOrAddComponent;
using GameCore::EngineExtensions::ReNameWithID;
using GameCore::Tools::DelayRoutine;
using GameCore::Tools::GetAllChilds;
using GameCore::Tools::GetChilds;

}  // namespace Hatchery::Extentions::EngineExtensions
