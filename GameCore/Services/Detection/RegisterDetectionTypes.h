#pragma once

namespace GameCore {

/// Detection masks, radius detectors, the distance trigger and the collision detector.
void RegisterDetectionTypes();

}  // namespace GameCore
