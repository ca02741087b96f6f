/*
 * Turns styled UTF-8 text into placed quads in four steps. Reader decodes the text into items that
 * point at runs of one look, BreakLines splits the items into index ranges, Measure sizes each
 * range, and LayOutText aligns the lines and emits the quads. Quads come last because looking up
 * glyphs can enlarge an atlas, and texture coordinates are fractions of its final size.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "Engine/Json/Utf8.h"
#include "Engine/Text/FaceAtlas.h"
#include "Engine/Text/RichTextTags.h"

namespace Engine {
namespace {

using Kind = RichPiece::Kind;

/// The look of a stretch of text.
struct Run {
    FaceAtlas* atlas;
    float scale;  // layout pixels per atlas pixel: 1 but for sizes between whole pixels or past the largest
    float size;
    Color color;
};

/// A character or a sprite, measured.
struct Item {
    char32_t character = 0;
    std::string_view sprite;  // a sprite when not empty
    int run = 0;
    const Glyph* glyph = nullptr;
    float advance = 0;
    float kerning = 0;  // before it, with the character before it in the same run
};

// A half-open range of items; the newline or space that caused the break lies outside it.
struct Line {
    size_t begin, end;  // items
    float width = 0;    // without the spaces that end it
    float ascent = 0, descent = 0;
};

bool IsSpace(const Item& item) {
    return item.character == ' ' || item.character == '\t';
}

/// The next character; a broken sequence is one U+FFFD: its lead byte and the followers it took.
char32_t Decode(std::string_view text, size_t& pos) {
    const size_t length = Utf8SequenceLength(text, pos);
    if (length == 0) {
        const auto lead = static_cast<unsigned char>(text[pos++]);
        // The lead byte tells how many bytes the sequence should have had. For e2 82 followed by
        // 'a' that is 3, but the loop stops at 'a', giving one U+FFFD and then a normal 'a'.
        const size_t expected = lead > 0xf4 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 1;
        for (size_t i = 1; i < expected && pos < text.size() && (text[pos] & 0xc0) == 0x80; ++i)
            ++pos;
        return U'\uFFFD';
    }
    auto byte = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[pos + i])); };
    // The shift keeps the payload bits of the lead byte. For e2 82 ac the length is 3 and the mask
    // 0x0f, so the code grows from 0x2 to 0x82 to 0x20ac.
    char32_t code = length == 1 ? byte(0) : byte(0) & (0xff >> (length + 1));
    for (size_t i = 1; i < length; ++i)
        code = code << 6 | (byte(i) & 0x3f);
    pos += length;
    return code;
}

/// Reads the text into measured items with the runs they belong to.
class Reader {
public:
    // The style is kept by reference, so it must outlive the reader.
    Reader(const TextStyle& style) : _style(style), _font(style.font ? *style.font : Font::Default()) {
        _sizes.push_back(style.size);
        _colors.push_back(style.color);
    }

    void Read(std::string_view text) {
        if (!_style.rich) {
            Add(text);
            return;
        }
        for (const RichPiece& piece : ReadRichText(text)) {
            switch (piece.kind) {
                case Kind::Text:
                    Add(piece.text);
                    break;
                case Kind::Bold:
                    ++_bold;
                    break;
                case Kind::EndBold:
                    --_bold;
                    break;
                case Kind::Color:
                    // Alpha is multiplied by the style's, not by that of an enclosing color tag:
                    // 0.5 within a style at 0.5 gives 0.25, however deep the nesting.
                    _colors.push_back(
                        {piece.color.r, piece.color.g, piece.color.b, piece.color.a * _style.color.a});
                    break;
                case Kind::EndColor:
                    // ReadRichText passes on a closing tag only when an opening one came before
                    // it, so this cannot remove the style's own entry.
                    _colors.pop_back();
                    break;
                case Kind::Size:
                    _sizes.push_back(piece.size);
                    break;
                case Kind::EndSize:
                    _sizes.pop_back();
                    break;
                case Kind::Sprite: {
                    const int run = CurrentRun();
                    // A sprite is as wide as the text size. Its glyph stays null, so the next
                    // character gets no kerning against it.
                    items.push_back({.sprite = piece.name, .run = run, .advance = runs[run].size});
                    break;
                }
            }
        }
    }

    /// The run of the style in effect now, for a line with no items.
    int CurrentRun() {
        const bool bold = _style.bold || _bold > 0;
        const float size = _sizes.back();
        const Color color = _colors.back();
        // Reusing an unchanged run lets kerning carry across tags with no text between them, as in
        // "A<b></b>V".
        if (!runs.empty() && _lastBold == bold && runs.back().size == size && runs.back().color == color)
            return static_cast<int>(runs.size()) - 1;
        // Any size past the largest atlas scales that one; the bound only keeps the rounding defined.
        const int pixels = static_cast<int>(std::lround(std::min(size, 4096.0f)));
        // The cast is unchecked: Font::Atlas has to return a FaceAtlas.
        auto& atlas = static_cast<FaceAtlas&>(_font.Atlas(pixels, bold));
        // The scale makes up for rounding: size 20.5 asks for 21 pixels, and an atlas of 21 is
        // then drawn at about 0.976.
        runs.push_back({&atlas, size / static_cast<float>(atlas.PixelSize()), size, color});
        _lastBold = bold;
        return static_cast<int>(runs.size()) - 1;
    }

    std::vector<Run> runs;
    std::vector<Item> items;

private:
    void Add(std::string_view text) {
        const int run = CurrentRun();
        FaceAtlas& atlas = *runs[run].atlas;
        const float scale = runs[run].scale;
        for (size_t pos = 0; pos < text.size();) {
            const char32_t character = Decode(text, pos);
            if (character < U' ' && character != U'\n' && character != U'\t') continue;  // \r and controls
            if (character == U'\x7f') continue;
            Item item{.character = character, .run = run};
            if (character != U'\n') {
                // A tab borrows the glyph of the space. The pointer is kept while later characters
                // are looked up, so glyphs must not move in memory when the atlas grows.
                item.glyph = &atlas.Find(character == U'\t' ? U' ' : character);
                item.advance = static_cast<float>(item.glyph->advance) * scale;
                // Kerning needs both characters in the same run, and a newline has no glyph, so
                // none reaches across a break.
                if (!items.empty() && items.back().run == run && items.back().glyph)
                    item.kerning =
                        static_cast<float>(atlas.Kerning(items.back().character, character)) * scale;
            }
            items.push_back(item);
        }
    }

    const TextStyle& _style;
    Font& _font;
    int _bold = 0;
    bool _lastBold = false;
    std::vector<float> _sizes;  // in effect at the back; the style's at the front stays
    std::vector<Color> _colors;
};

/// Greedy lines: each takes what fits, breaking after the last space, or inside a word too long
/// for a line of its own. Spaces at a break hang past the edge.
std::vector<Line> BreakLines(const std::vector<Item>& items, float width) {
    std::vector<Line> lines;
    size_t start = 0;
    while (true) {
        float pen = 0;
        // A space at the very start equals this "none" value and so does not count as a place to
        // break.
        size_t lastSpace = start;  // none
        size_t i = start;
        for (; i < items.size() && items[i].character != U'\n'; ++i) {
            const Item& item = items[i];
            const float kerning = i > start ? item.kerning : 0;
            // The first item is always taken, so a width narrower than one glyph still moves
            // forward. The small slack absorbs rounding in the summed advances.
            if (width > 0 && i > start && !IsSpace(item) && pen + kerning + item.advance > width + 0.01f)
                break;
            if (IsSpace(item)) lastSpace = i;
            pen += kerning + item.advance;
        }
        size_t end = i;
        size_t next = i + 1;
        if (i < items.size() && items[i].character != U'\n') {  // too wide
            // With 10-pixel items and width 50, "aa bb cc" reaches 50 at the second b; the space
            // hangs, and the next c would end at 70. The line ends at item 5 and the next starts
            // at 6, dropping the space. Without a usable space, the item that did not fit opens
            // the next line.
            if (lastSpace > start)
                end = lastSpace, next = lastSpace + 1;
            else
                next = i;
        }
        lines.push_back({start, end});
        // A newline as the last item leads to one more round with an empty range, so "a\n" gives
        // two lines. No items at all give one empty line.
        if (i >= items.size() && end == i) break;
        start = next;
    }
    return lines;
}

/// Measures a line's width and its height above and below the baseline.
void Measure(Line& line, const std::vector<Item>& items, const std::vector<Run>& runs, int emptyRun) {
    float pen = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        const Item& item = items[i];
        pen += (i > line.begin ? item.kerning : 0) + item.advance;
        // Taken only at items that are not spaces, so trailing spaces do not shift centred or
        // right-aligned lines.
        if (!IsSpace(item)) line.width = pen;
        const Run& run = runs[item.run];
        const float ascent = static_cast<float>(run.atlas->Baseline()) * run.scale;
        line.ascent = std::max(line.ascent, ascent);
        // Ascent and descent are maximised separately because runs of different sizes share one
        // baseline. A line of a single run comes out exactly run.size high.
        line.descent = std::max(line.descent, run.size - ascent);
    }
    if (line.begin == line.end) {
        // An empty line takes its height from the run of the newline that ends it, or from the
        // style in effect at the end of the text if it is the last.
        const Run& run = runs[line.end < items.size() ? items[line.end].run : emptyRun];
        line.ascent = static_cast<float>(run.atlas->Baseline()) * run.scale;
        line.descent = run.size - line.ascent;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, float width, float height) {
    TextLayout layout;
    // The negated comparison also turns away NaN.
    if (text.empty() || !(style.size > 0) || !std::isfinite(style.size)) return layout;
    const bool limitWidth = style.wrap && width > 0 && std::isfinite(width);
    const float spacing = std::isfinite(style.lineSpacing) ? std::max(0.0f, style.lineSpacing) : 1.0f;

    Reader reader(style);
    reader.Read(text);
    // May add a run, so it must follow Read and come before measuring. It also guarantees a run
    // when the text held only tags or control characters.
    const int emptyRun = reader.CurrentRun();
    std::vector<Line> lines = BreakLines(reader.items, limitWidth ? width : 0);

    float total = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        Measure(lines[n], reader.items, reader.runs, emptyRun);
        const float lineHeight = lines[n].ascent + lines[n].descent;
        // Spacing stretches all lines but the last: three lines of 32 at spacing 1.5 need 48 + 48
        // + 32 = 128.
        total += n + 1 < lines.size() ? lineHeight * spacing : lineHeight;
        layout.size.x = std::max(layout.size.x, lines[n].width);
    }
    layout.size.y = total;
    layout.lines = static_cast<int>(lines.size());

    const int align = static_cast<int>(style.align);
    // Relies on the order of TextAlign, three columns to a row. MiddleRight is 5, giving column 2
    // * 0.5 = 1 and row 1 * 0.5 = 0.5, the shares of free space put to the left and above.
    const float column = static_cast<float>(std::clamp(align, 0, 8) % 3) * 0.5f;
    const float row = static_cast<float>(std::clamp(align, 0, 8) / 3) * 0.5f;
    const float boxWidth = width > 0 && std::isfinite(width) ? width : layout.size.x;
    // Text taller than the box makes this negative, so middle and lower alignment let it stick out
    // at the top.
    const float boxTop = height > 0 && std::isfinite(height) ? std::round(row * (height - total)) : 0;

    float top = boxTop;
    for (const Line& line : lines) {
        // Only the baseline is rounded; top keeps its fraction, so rounding errors do not add up
        // from line to line.
        const float baseline = std::round(top + line.ascent);
        float pen = std::round(column * (boxWidth - line.width));
        for (size_t i = line.begin; i < line.end; ++i) {
            const Item& item = reader.items[i];
            const Run& run = reader.runs[item.run];
            if (i > line.begin) pen += item.kerning;
            if (!item.sprite.empty()) {
                const float spriteTop = baseline - static_cast<float>(run.atlas->Baseline()) * run.scale;
                layout.quads.push_back({.min = {pen, spriteTop},
                                        .max = {pen + run.size, spriteTop + run.size},
                                        .color = {1, 1, 1, style.color.a},
                                        .sprite = std::string(item.sprite)});
            } else if (item.glyph && item.glyph->width > 0) {
                const Glyph& glyph = *item.glyph;
                const glm::vec2 corner{pen + static_cast<float>(glyph.left) * run.scale,
                                       baseline + static_cast<float>(glyph.top) * run.scale};
                const glm::vec2 picture{glyph.width, glyph.height};
                // Every glyph was found while reading, so the atlas has its final size now.
                const glm::vec2 side{run.atlas->Picture().width, run.atlas->Picture().height};
                layout.quads.push_back({.min = corner,
                                        .max = corner + picture * run.scale,
                                        .uvMin = glm::vec2{glyph.x, glyph.y} / side,
                                        .uvMax = (glm::vec2{glyph.x, glyph.y} + picture) / side,
                                        .color = run.color,
                                        .atlas = run.atlas});
            }
            pen += item.advance;
        }
        top += (line.ascent + line.descent) * spacing;
    }
    return layout;
}

}  // namespace Engine
