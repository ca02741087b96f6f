/*
 * Supplies a picture and the part of it to draw, reading the file the first time it is needed.
 * PixelRect and UvRect both go through Picture, so asking for either can trigger the read.
 * Failures are logged and end in a usable result: a white pixel for a picture, null for a named
 * sprite.
 */
#include "Engine/UI/Sprite.h"

#include <exception>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"

namespace Engine {

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("path", &Sprite::_file)
        .Field("rect", &Sprite::_rect)
        .Field("border", &Sprite::_border)
        .Field("pixelsPerUnit", &Sprite::_pixelsPerUnit);
}

std::unique_ptr<Sprite> Sprite::FromImage(std::shared_ptr<const Image> picture) {
    auto sprite = std::make_unique<Sprite>();
    sprite->_picture = std::move(picture);
    return sprite;
}

Sprite* Sprite::Named(std::string_view name) {
    if (name.empty() || !Runtime::Exists()) return nullptr;
    try {
        // The cast to a pointer yields null when the asset is of another type, without throwing.
        return dynamic_cast<Sprite*>(&Runtime::Current().Assets().Load("Interface/" + std::string(name)));
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return nullptr;
    }
}

const std::shared_ptr<const Image>& Sprite::White() {
    static const std::shared_ptr<const Image> white =
        std::make_shared<const Image>(Image{1, 1, {255, 255, 255, 255}});
    return white;
}

const std::shared_ptr<const Image>& Sprite::Picture() {
    if (_picture) return _picture;
    // Set before the read, so a failed file leaves white in place and later calls return early
    // without retrying or logging again.
    _picture = White();
    if (_file.empty()) return _picture;
    try {
        const auto base = Runtime::Exists() ? Runtime::Current().Assets().Resources() : "Resources";
        _picture = std::make_shared<const Image>(LoadImage(base / _file));
    } catch (const std::exception& e) {
        Log::Error("sprite picture '" + _file + "' cannot be read: " + e.what(), Path());
    }
    return _picture;
}

Rect Sprite::PixelRect() {
    const Image& picture = *Picture();
    const Rect whole{0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)};
    // A picture one pixel wide, such as the white fallback, is used whole, since a rect meant for
    // the real file would not fit it.
    if (_rect.z <= 0 || _rect.w <= 0 || picture.width <= 1) return whole;
    return Rect{_rect.x, _rect.y, _rect.z, _rect.w}.Intersect(whole);
}

Rect Sprite::UvRect() {
    const Image& picture = *Picture();
    const Rect r = PixelRect();
    // At least 1, so an empty picture does not divide by zero. In a picture 200 wide, pixels 50 to
    // 150 become 0.25 to 0.75.
    const glm::vec2 size(std::max(picture.width, 1), std::max(picture.height, 1));
    return Rect::FromMinMax(r.Min() / size, r.Max() / size);
}

}  // namespace Engine
