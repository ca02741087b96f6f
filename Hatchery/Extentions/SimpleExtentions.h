#pragma once
#include "GameCore/Foundation/Utilities/SimpleExtentions.h"

// The framework's numeric shorthands and random picks, without the clamped copies.
namespace Hatchery::Extentions::SimpleExtentions {

using GameCore::SimpleExtentions::Abs;
using GameCore::SimpleExtentions::Approximately;
using GameCore::SimpleExtentions::CeilToInt;
using GameCore::SimpleExtentions::Clamp;
using GameCore::SimpleExtentions::Clamp01;
using GameCore::SimpleExtentions::GetRandom;
using GameCore::SimpleExtentions::InRange;
using GameCore::SimpleExtentions::InRangeIndex;
using GameCore::SimpleExtentions::IsNullOrEmpty;
using GameCore::SimpleExtentions::LerpAsTime;
using GameCore::SimpleExtentions::LerpTo;
using GameCore::SimpleExtentions::Pow;
using GameCore::SimpleExtentions::RandomIndex;
using GameCore::SimpleExtentions::Round;
using GameCore::SimpleExtentions::RoundToInt;
using GameCore::SimpleExtentions::Sign;
using GameCore::SimpleExtentions::Sqr;
using GameCore::SimpleExtentions::Sqrt;
using GameCore::SimpleExtentions::ToDeg;
using GameCore::SimpleExtentions::ToRad;

}  // namespace Hatchery::Extentions::SimpleExtentions
