/*
 * Finds clips and nodes by exact name, scanning in list order, so the first of several with one
 * name is returned.
 */
#include "Engine/Models/ModelData.h"

namespace Engine {

std::shared_ptr<const AnimationClip> ModelData::FindClip(const std::string& name) const {
    for (const auto& clip : clips)
        if (clip->name == name) return clip;
    return nullptr;
}

int ModelData::FindNode(const std::string& name) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace Engine
