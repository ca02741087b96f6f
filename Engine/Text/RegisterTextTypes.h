#pragma once

namespace Engine {

/// Fonts and the alignment of text, for data files.
void RegisterTextTypes();

}  // namespace Engine
