#pragma once

namespace QuestEngine {

/// The creatures' own conduct: hit and death relays, aggression, riding and being thrown.
void RegisterNPCTypes();

}  // namespace QuestEngine
