#pragma once
#include <memory>

#include "Engine/Render/Image.h"
#include "Engine/Render/MeshRenderer.h"
#include "QuestEngine/World/Records/SkinData.h"

namespace QuestEngine {

/// The picture a skin puts on a material; null for a skin without one.
std::shared_ptr<const Engine::Image> PictureOf(SkinData& skin);
/// Puts the skin's picture on the renderer's material and leaves the rest of it as it is.
void Dress(Engine::MeshRenderer& renderer, SkinData& skin);
/// `index` brought into [0, count), going round from either end. Throws std::out_of_range when
/// there is nothing to step through.
int WrapIndex(int index, int count);

}  // namespace QuestEngine
