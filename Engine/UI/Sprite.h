#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "Engine/Core/Asset.h"
#include "Engine/Render/Image.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Rect.h"

namespace Engine {

/// A picture for the interface: a PNG or SVG file under Resources/ (`path`, with its ending), or a
/// part of one (`rect`, in pixels from the picture's lower left; all zero for the whole picture),
/// and the borders (`border`: left, bottom, right, top, in pixels) that stay unstretched when an
/// image draws it sliced. `pixelsPerUnit` says how many of its pixels make 100 canvas units'
/// worth at 100 (the default): a sprite of 200 pixels per unit has borders half as wide.
///
/// A missing or broken file logs one error naming it and the sprite draws plain white.
class Sprite : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    /// A sprite over a picture made in code.
    static std::unique_ptr<Sprite> FromImage(std::shared_ptr<const Image> picture);
    /// The sprite that rich text's `<sprite name=NAME>` means: the asset `Interface/NAME`, or null.
    static Sprite* Named(std::string_view name);
    /// One white pixel, shared by everything drawn without a picture.
    static const std::shared_ptr<const Image>& White();

    /// The picture, read on first use.
    const std::shared_ptr<const Image>& Picture();
    /// The part of the picture used, in pixels from its lower left.
    Rect PixelRect();
    /// The part used, as fractions of the picture (texture coordinates, v up).
    Rect UvRect();
    glm::vec4 Border() const { return _border; }
    float PixelsPerUnit() const { return _pixelsPerUnit > 0 ? _pixelsPerUnit : 100; }
    const std::string& File() const { return _file; }

    void Enabled() override { Picture(); }

private:
    std::string _file;
    glm::vec4 _rect{0};
    glm::vec4 _border{0};
    float _pixelsPerUnit = 100;
    std::shared_ptr<const Image> _picture;
};

}  // namespace Engine
