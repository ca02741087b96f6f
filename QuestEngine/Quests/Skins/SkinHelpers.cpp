/*
 * Small functions shared by the skin list, the shop and the picker.
 */
#include "QuestEngine/Quests/Skins/SkinHelpers.h"

#include <stdexcept>

namespace QuestEngine {

std::shared_ptr<const Engine::Image> PictureOf(SkinData& skin) {
    return skin.Texture() ? skin.Texture()->Picture() : nullptr;
}

void Dress(Engine::MeshRenderer& renderer, SkinData& skin) {
    // This is a copy, so the change reaches the renderer only through SetMaterial.
    Engine::Material material = renderer.GetMaterial();
    material.texture = PictureOf(skin);
    renderer.SetMaterial(material);
}

int WrapIndex(int index, int count) {
    if (count <= 0) throw std::out_of_range("there is nothing to step through");
    // The remainder keeps the index's sign: for a count of 5, -1 stays -1 and becomes 4, while 5
    // becomes 0.
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

}  // namespace QuestEngine
