#pragma once

namespace Engine {

/// What data files may name of the services: the analytics gender.
void RegisterServiceTypes();

}  // namespace Engine
