#pragma once

namespace Engine {

/// The model types that data files name.
void RegisterModelTypes();

}  // namespace Engine
