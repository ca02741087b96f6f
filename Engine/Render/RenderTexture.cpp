/*
 * Describes a render texture's size for data and guards changes to it made from code; it touches
 * no GPU object itself.
 */
#include "Engine/Render/RenderTexture.h"

#include <stdexcept>

namespace Engine {

void RenderTexture::Describe(Type<RenderTexture>& type) {
    type.Field("width", &RenderTexture::_width).Field("height", &RenderTexture::_height);
}

void RenderTexture::SetSize(int width, int height) {
    // Both sides are checked before either is stored, so a refused size leaves the old one whole.
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        throw std::invalid_argument("a render texture is 1 to 8192 pixels a side");
    _width = width;
    _height = height;
}

}  // namespace Engine
