#pragma once

namespace GameCore {

/// The variables, their references, setters and steppers, bases first.
void RegisterVariableTypes();

}  // namespace GameCore
