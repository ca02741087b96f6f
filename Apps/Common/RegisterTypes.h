#pragma once

namespace AlpacaGame {

/// Puts every type of every floor into the type table; safe to call more than once.
void RegisterAllTypes();

}  // namespace AlpacaGame
