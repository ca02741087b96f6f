#pragma once
#include <map>
#include <string>

#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Text over its rectangle, plain or rich (`<b>`, `<color=...>`, `<size=...>`, and
/// `<sprite name=NAME>`, which shows the sprite asset `Interface/NAME` in the line). It is laid out
/// at the window's pixel size, so it stays sharp on any canvas scale; `fontSize` is in canvas units,
/// from one line to the next at `lineSpacing` 1. Lines wrap at spaces when `wrap` is on; text that
/// does not fit runs on past the rectangle's bottom rather than being cut.
class Label : public Graphic {
public:
    static void Describe(Type<Label>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    Font* GetFont() const { return _font.Get(); }
    void SetFont(Font* font) { _font = font; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlign Alignment() const { return _alignment; }
    void SetAlignment(TextAlign alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool RichText() const { return _richText; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    bool Bold() const { return _bold; }
    /// The text as a reader sees it, without its tags.
    std::string PlainText() const;

    /// A text cursor after the last character, for an input field.
    void ShowCaret(bool show, Color color);

    void Build(InterfaceMesh& mesh) override;
    /// Unwrapped width and the height at the current width, in canvas units.
    glm::vec2 PreferredSize() const override;
    /// The lines as laid out for drawing: in window pixels from the rectangle's top left.
    const TextLayout& Layout() const;

private:
    TextStyle Style(float pixelsPerUnit) const;
    /// The inline sprite of that name; a missing one is logged once and shows nothing.
    Sprite* InlineSprite(const std::string& name);
    float PixelsPerUnit() const;

    std::string _text;
    Ref<Font> _font;
    float _fontSize = 36;
    TextAlign _alignment = TextAlign::UpperLeft;
    bool _wrap = true;
    bool _richText = true;
    bool _bold = false;
    float _lineSpacing = 1;
    bool _caret = false;
    Color _caretColor = Color::Black;

    // The last layout, kept while nothing it depends on changes.
    struct Cache {
        std::string text;
        TextStyle style;
        float width = -1, height = -1;
        uint64_t versions = 0;
        TextLayout layout;
    };
    mutable Cache _cache;
    struct Preferred {
        std::string text;
        TextStyle style;
        float width = -1;
        glm::vec2 size{0};
    };
    mutable Preferred _preferred;  // layout groups ask many times a frame
    std::map<std::string, Ref<Sprite>> _sprites;
};

}  // namespace Engine
