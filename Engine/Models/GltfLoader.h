#pragma once
#include <filesystem>
#include <memory>

#include "Engine/Models/ModelData.h"

namespace Engine {

/// Reads a glTF 2.0 model, .gltf (JSON with its buffers beside it or inside) or .glb (binary): its
/// meshes, materials with their base colour and picture, nodes, skins and animation clips, turned
/// into the engine's left-handed space by mirroring x. Clip events come from an animation's
/// `extras.events`, a list of {time, function, argument}.
/// Throws ModelError, naming the file and what is wrong, for anything it cannot read or trust.
std::shared_ptr<const ModelData> LoadGltf(const std::filesystem::path& file);

}  // namespace Engine
