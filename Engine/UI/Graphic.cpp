/*
 * Turns a graphic's rectangle, sprite and colours into textured quads or a fan for the interface
 * mesh. Build picks the texture and UV rectangle, then hands over to the sliced or filled builder
 * or emits one stretched quad. Vertices are in the rectangle's local space with y up, and texture
 * coordinates are always found within the sprite's own UV rectangle. Sizes asked of layout use the
 * same conversion from sprite pixels to canvas units as the sliced borders.
 */
#include "Engine/UI/Graphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/UI/InterfaceMesh.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Math.h"

namespace Engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

RectTransform& Graphic::GetRectTransform() const {
    auto* rect = GetEntity().GetComponent<RectTransform>();
    if (!rect) throw std::logic_error("an interface graphic on an entity without a rect transform");
    return *rect;
}

// Multiplies a copy, so the stored colour survives any tint.
Color Graphic::DrawColor() const {
    Color c = _color;
    c *= _tint;
    return c;
}

void UIImage::RegisterEnums() {
    Enums::Add<Kind>("Engine.Image.Type",
                     {{"Simple", Kind::Simple}, {"Sliced", Kind::Sliced}, {"Filled", Kind::Filled}});
    Enums::Add<FillMethod>("Engine.Image.FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                       {"Vertical", FillMethod::Vertical},
                                                       {"Radial360", FillMethod::Radial360}});
    Enums::Add<Origin>(
        "Engine.Image.Origin",
        {{"Bottom", Origin::Bottom}, {"Right", Origin::Right}, {"Top", Origin::Top}, {"Left", Origin::Left}});
}

void UIImage::Describe(Type<UIImage>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UIImage::_sprite)
        .Field("type", &UIImage::_type)
        .Field("fillMethod", &UIImage::_fillMethod)
        .Field("fillOrigin", &UIImage::_fillOrigin)
        .Field("fillClockwise", &UIImage::_fillClockwise)
        .Field("fillAmount", &UIImage::_fillAmount)
        .Field("pixelsPerUnitMultiplier", &UIImage::_pixelsPerUnitMultiplier)
        .Property("fillAmount", &UIImage::FillAmount, &UIImage::SetFillAmount)
        .Property("sprite", &UIImage::GetSprite, &UIImage::SetSprite)
        .Operation("SetNativeSize", &UIImage::SetNativeSize);
}

void UIImage::SetFillAmount(float amount) {
    // NaN compares false with every bound, so it is turned to 0 before clamping.
    _fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

void UIImage::SetNativeSize() {
    Sprite* sprite = _sprite.Get();
    if (!sprite) return;
    // 100 sprite pixels per unit make one pixel one canvas unit; a 200-pixel side at 50 pixels per
    // unit becomes 400.
    const glm::vec2 size = sprite->PixelRect().Size() * (100 / sprite->PixelsPerUnit());
    GetRectTransform().SetWidth(size.x);
    GetRectTransform().SetHeight(size.y);
}

glm::vec2 UIImage::PreferredSize() const {
    Sprite* sprite = _sprite.Get();
    if (!sprite) return {0, 0};
    const float units = 100 / sprite->PixelsPerUnit();
    if (_type == Kind::Sliced) {
        // The border holds left, bottom, right and top in x, y, z and w, so the sum is the least
        // size at which the corners keep their scale.
        const glm::vec4 b = sprite->Border();
        return glm::vec2(b.x + b.z, b.y + b.w) * units /
               (_pixelsPerUnitMultiplier > 0 ? _pixelsPerUnitMultiplier : 1);
    }
    return sprite->PixelRect().Size() * units;
}

void UIImage::Build(InterfaceMesh& mesh) {
    Sprite* sprite = _sprite.Get();
    mesh.SetTexture(sprite ? sprite->Picture() : Sprite::White());
    const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    const Rect r = GetRectTransform().GetRect();
    const Color color = DrawColor();
    // Slicing needs a sprite for its borders, and BuildSliced dereferences it unchecked; without
    // one the image becomes a plain quad. A fill works without a sprite, over the white texture.
    if (_type == Kind::Sliced && sprite)
        BuildSliced(mesh, r, uv, color);
    else if (_type == Kind::Filled)
        BuildFilled(mesh, r, uv, color);
    else
        mesh.Quad(r.Min(), r.Max(), uv.Min(), uv.Max(), color);
}

void UIImage::BuildSliced(InterfaceMesh& mesh, const Rect& r, const Rect& uv, Color color) {
    Sprite& sprite = *_sprite;
    const glm::vec4 border = glm::max(sprite.Border(), glm::vec4(0));
    const float multiplier = _pixelsPerUnitMultiplier > 0 ? _pixelsPerUnitMultiplier : 1;
    glm::vec4 units = border * (100 / (sprite.PixelsPerUnit() * multiplier));
    // Borders wider than the rectangle shrink together, so the corners never overlap.
    auto fit = [](float first, float second, float room) {
        return first + second > 0 && first + second > room ? std::max(room, 0.0f) / (first + second) : 1.0f;
    };
    // Each axis shrinks on its own: borders of 30 and 30 in a width of 40 scale by 40/60 to 20
    // each.
    const float fitX = fit(units.x, units.z, r.width), fitY = fit(units.y, units.w, r.height);
    units *= glm::vec4(fitX, fitY, fitX, fitY);
    const glm::vec2 pixels = sprite.PixelRect().Size();
    // Guards the division by the pixel size below.
    if (pixels.x <= 0 || pixels.y <= 0) {
        mesh.Quad(r.Min(), r.Max(), uv.Min(), uv.Max(), color);
        return;
    }
    // Taken from the unshrunk border, so squeezed corners still show their whole picture. A
    // 16-pixel border on a 64-pixel sprite covering 0.5 of the texture takes 0.125.
    const glm::vec4 uvBorder =
        border / glm::vec4(pixels, pixels) * glm::vec4(uv.width, uv.height, uv.width, uv.height);
    const float xs[4] = {r.x, r.x + units.x, r.x + r.width - units.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + units.y, r.y + r.height - units.w, r.y + r.height};
    const float us[4] = {uv.x, uv.x + uvBorder.x, uv.x + uv.width - uvBorder.z, uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.y + uv.height - uvBorder.w, uv.y + uv.height};
    // Four cuts on each axis give nine cells; corners keep their size while the edges and middle
    // stretch.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            mesh.Quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
}

void UIImage::BuildFilled(InterfaceMesh& mesh, const Rect& r, const Rect& uv, Color color) {
    const float fill = Clamp01(_fillAmount);
    if (fill <= 0) return;
    // Texture coordinates follow position, so a partial fill crops the picture instead of
    // squeezing it. A rectangle without area maps to the UV minimum, avoiding a division by zero.
    auto uvAt = [&](glm::vec2 p) {
        const glm::vec2 t = r.width > 0 && r.height > 0 ? (p - r.Min()) / r.Size() : glm::vec2(0);
        return uv.Min() + t * uv.Size();
    };
    if (_fillMethod != FillMethod::Radial360) {
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        // Other origins fill from the low end, so Bottom with a horizontal fill starts at the
        // left. From Right, a quarter of a 200-wide rectangle keeps the last 50 units.
        const bool reverse = _fillOrigin == Origin::Right || _fillOrigin == Origin::Top;
        glm::vec2 lo = r.Min(), hi = r.Max();
        const float length = (hi[axis] - lo[axis]) * fill;
        if (reverse)
            lo[axis] = hi[axis] - length;
        else
            hi[axis] = lo[axis] + length;
        mesh.Quad(lo, hi, uvAt(lo), uvAt(hi), color);
        return;
    }
    // A fan from the centre: the edge points at the start, at each corner swept over, and at the end.
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    const float starts[4] = {-turn / 4, 0, turn / 4, turn / 2};  // Bottom, Right, Top, Left
    // The table follows the declaration order of Origin, and the mask keeps the index within it.
    const float start = starts[static_cast<int>(_fillOrigin) & 3];
    const float sign = _fillClockwise ? -1.0f : 1.0f;
    const float sweep = fill * turn;
    const glm::vec2 centre = r.Center(), half = r.Size() * 0.5f;
    auto edge = [&](float s) {
        const float angle = start + sign * s;
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    std::vector<float> steps{0};
    for (glm::vec2 corner : {half, glm::vec2(-half.x, half.y), -half, glm::vec2(half.x, -half.y)}) {
        // The sweep distance from the start to this corner. fmod keeps the sign, so a negative
        // result is wrapped into one turn. On a square, clockwise from Bottom, the lower-left
        // corner is at 45 degrees and the upper-left at 135; a half fill takes both and leaves out
        // the other two.
        float s = std::fmod(sign * (std::atan2(corner.y, corner.x) - start), turn);
        if (s < 0) s += turn;
        if (s > 0 && s < sweep) steps.push_back(s);
    }
    // Corners are listed in a fixed order that need not match the sweep, and the fan needs its
    // points in sequence. The end can follow unsorted, as every kept step is smaller.
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);
    std::vector<glm::vec2> points{centre}, uvs{uvAt(centre)};
    for (float s : steps) {
        points.push_back(edge(s));
        uvs.push_back(uvAt(points.back()));
    }
    mesh.Fan(points, uvs, color);
}

}  // namespace Engine
