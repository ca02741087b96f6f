/*
 * Lays text out in window pixels and turns the result into quads in canvas units. The setters just
 * store values; Layout and PreferredSize each compare the current inputs with those of their last
 * result and lay out again when one differs. Build draws from Layout, taking glyphs from their
 * atlases and inline sprites by name, and adds the caret last.
 */
#include "Engine/UI/Label.h"

#include <cmath>
#include <set>

#include "Engine/Core/Entity.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/InterfaceMesh.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
namespace {

// Decides whether a cached layout still holds, so a style field that affects layout must be
// compared here or its changes go unnoticed.
bool sameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.align == b.align &&
           a.bold == b.bold && a.wrap == b.wrap && a.rich == b.rich && a.lineSpacing == b.lineSpacing;
}

// Counts each atlas once however many quads use it; a version rising in one of them changes the
// sum and so outdates the layout.
uint64_t atlasVersions(const TextLayout& layout) {
    std::set<GlyphAtlas*> atlases;
    uint64_t sum = 0;
    for (const TextQuad& quad : layout.quads)
        if (quad.atlas && atlases.insert(quad.atlas).second) sum += quad.atlas->Version();
    return sum;
}

}  // namespace

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>()
        .Field("text", &Label::_text)
        .Field("font", &Label::_font)
        .Field("fontSize", &Label::_fontSize)
        .Field("alignment", &Label::_alignment)
        .Field("wrap", &Label::_wrap)
        .Field("richText", &Label::_richText)
        .Field("bold", &Label::_bold)
        .Field("lineSpacing", &Label::_lineSpacing)
        .Property("text", &Label::Text, &Label::SetText)
        .Property("fontSize", &Label::FontSize, &Label::SetFontSize)
        .Property("lineSpacing", &Label::LineSpacing, &Label::SetLineSpacing);
}

void Label::SetText(std::string text) {
    _text = std::move(text);
}

std::string Label::PlainText() const {
    return _richText ? StripRichText(_text) : _text;
}

void Label::ShowCaret(bool show, Color color) {
    _caret = show;
    _caretColor = color;
}

float Label::PixelsPerUnit() const {
    const Canvas* canvas = GetRectTransform().RootCanvas();
    return canvas ? canvas->ScaleFactor() : 1;
}

TextStyle Label::Style(float pixelsPerUnit) const {
    TextStyle style;
    style.font = _font.Get();
    // In window pixels: 36 units at scale 2 become 72, while 200 units would be 400 and are held
    // at 256.
    style.size = std::clamp(_fontSize * pixelsPerUnit, 1.0f, 256.0f);
    style.color = Color::White;  // the graphic's colour and tint multiply each quad when drawn
    style.align = _alignment;
    style.bold = _bold;
    style.wrap = _wrap;
    style.rich = _richText;
    style.lineSpacing = _lineSpacing;
    return style;
}

const TextLayout& Label::Layout() const {
    const float ppu = PixelsPerUnit();
    const Rect r = GetRectTransform().GetRect();
    const TextStyle style = Style(ppu);
    const float width = std::max(r.width * ppu, 0.0f), height = std::max(r.height * ppu, 0.0f);
    Cache& c = _cache;
    // The cache starts with a width of -1, which no computed width equals, so the first call lays
    // out even an empty text.
    if (c.text != _text || !sameStyle(c.style, style) || c.width != width || c.height != height ||
        c.versions != atlasVersions(c.layout)) {
        c.layout = LayOutText(_text, style, width, height);
        c.text = _text;
        c.style = style;
        c.width = width;
        c.height = height;
        // Taken from the new layout, whose quads may use other atlases than the old one's.
        c.versions = atlasVersions(c.layout);
    }
    return c.layout;
}

glm::vec2 Label::PreferredSize() const {
    const float ppu = PixelsPerUnit();
    const TextStyle style = Style(ppu);
    const float boxWidth = GetRectTransform().GetRect().width * ppu;
    Preferred& p = _preferred;
    // Atlas versions are left out because only a size is kept here, no glyph positions in a
    // picture.
    if (p.text != _text || !sameStyle(p.style, style) || p.width != boxWidth) {
        TextStyle line = style;
        line.wrap = false;
        // Two layouts: the width comes from unwrapped lines, the height from wrapping at the
        // present box width. Dividing by the scale returns to canvas units, so 300 pixels at scale
        // 2 are 150.
        p.size =
            glm::vec2(LayOutText(_text, line, 0).size.x, LayOutText(_text, style, boxWidth).size.y) / ppu;
        p.text = _text;
        p.style = style;
        p.width = boxWidth;
    }
    return p.size;
}

Sprite* Label::InlineSprite(const std::string& name) {
    auto found = _sprites.find(name);
    // The lookup result is kept even when it is null, so a missing name is not searched for again
    // on each build.
    if (found == _sprites.end()) found = _sprites.emplace(name, Ref<Sprite>(Sprite::Named(name))).first;
    return found->second.Get();
}

void Label::Build(InterfaceMesh& mesh) {
    const TextLayout& layout = Layout();
    const float ppu = PixelsPerUnit();
    const Rect r = GetRectTransform().GetRect();
    const Color tint = DrawColor();
    // Layout pixels run down from the box's top left; canvas units run up.
    auto place = [&](glm::vec2 p) { return glm::vec2(r.x + p.x / ppu, r.y + r.height - p.y / ppu); };
    for (const TextQuad& quad : layout.quads) {
        // As y flips, the lower left corner comes from min.x and max.y. In a box 100 units high
        // with its bottom at 0, pixel row 20 at scale 2 lands at 90.
        const glm::vec2 lo = place({quad.min.x, quad.max.y}), hi = place({quad.max.x, quad.min.y});
        if (quad.atlas) {
            const Image& picture = quad.atlas->Picture();
            mesh.SetTexture(InterfaceTexture{quad.atlas, &picture, quad.atlas->Version(), nullptr});
            Color c = quad.color;
            c *= tint;
            // The texture's v is flipped along with y: a glyph spanning 0.2 to 0.3 is drawn with
            // 0.7 at the bottom and 0.8 at the top.
            mesh.Quad(lo, hi, {quad.uvMin.x, 1 - quad.uvMax.y}, {quad.uvMax.x, 1 - quad.uvMin.y}, c);
        } else if (Sprite* sprite = InlineSprite(quad.sprite)) {
            mesh.SetTexture(sprite->Picture());
            const Rect uv = sprite->UvRect();
            // Inline sprites keep their own colours and follow only the alpha of the text and the
            // tint, so they fade with the label.
            Color c = Color::White;
            c.a = quad.color.a * tint.a;
            mesh.Quad(lo, hi, uv.Min(), uv.Max(), c);
        }
    }
    if (!_caret) return;
    // After the last character, as high as a line.
    const float lineHeight = _fontSize * _lineSpacing;
    // Without any quads the caret stands in the first line, at the left edge.
    glm::vec2 at(r.x, r.y + r.height - lineHeight);
    if (!layout.quads.empty()) {
        const TextQuad& last = layout.quads.back();
        at = place({last.max.x, last.max.y});
        // The caret's foot goes a fifth of a line below the last quad's bottom edge.
        at.y -= lineHeight * 0.2f;
    }
    mesh.SetTexture(Sprite::White());
    // At least two window pixels wide: a size of 36 gives 2.16 units at scale 1, but at scale 0.5
    // the floor of 4 units wins. The same width is left as a gap after the text.
    const float width = std::max(2 / ppu, _fontSize * 0.06f);
    mesh.Quad({at.x + width, at.y}, {at.x + 2 * width, at.y + lineHeight}, {0, 0}, {1, 1}, _caretColor);
}

}  // namespace Engine
