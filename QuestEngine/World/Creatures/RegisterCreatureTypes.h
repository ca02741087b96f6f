#pragma once

namespace CreatureAI {

/// The creatures, their companions, floating signs, sets and checks.
void RegisterCreatureTypes();

}  // namespace CreatureAI
