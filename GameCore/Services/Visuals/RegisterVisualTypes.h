#pragma once

namespace GameCore {

/// The culling table, material colour, billboard, rotator, child switch, variable followers,
/// keyboard mover, marker and frame counter.
void RegisterVisualTypes();

}  // namespace GameCore
