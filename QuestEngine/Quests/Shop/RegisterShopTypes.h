#pragma once

namespace QuestEngine {

/// Purchases in the world, stat upgrades and the coin balance's followers.
void RegisterShopTypes();

}  // namespace QuestEngine
