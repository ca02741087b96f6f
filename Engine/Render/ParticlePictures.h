#pragma once
#include "Engine/Render/Image.h"

namespace Engine {

/// The pictures particles are drawn with, made in code: white with alpha, so a particle's colour
/// tints them. 64 pixels a side.
namespace ParticlePictures {

/// A round spot that fades out from its middle.
Image SoftDot();
/// A plump heart with a soft rim and a light highlight on its upper left lobe.
Image Heart();

}  // namespace ParticlePictures
}  // namespace Engine
