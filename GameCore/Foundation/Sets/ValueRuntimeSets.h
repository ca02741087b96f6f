#pragma once
#include "Engine/Values/Color.h"
#include "GameCore/Foundation/Sets/RuntimeSet.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "GameCore/Foundation/Variables/IntVariable.h"

namespace GameCore {

using ColorRuntimeSet = RuntimeSet<Engine::Color>;
using BoolVariableRuntimeSet = RuntimeSet<BoolVariable*>;
using IntVariableRuntimeSet = RuntimeSet<IntVariable*>;

}  // namespace GameCore
