#pragma once

namespace GameCore {

/// The conditions, event conditions and logic resolvers, bases first.
void RegisterConditionTypes();

}  // namespace GameCore
