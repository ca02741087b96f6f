/*
 * Parses JSON text into a Json tree in one pass. Document reads a single value, and Value looks at
 * the next character to choose a method, with arrays and objects calling Value again for their
 * contents. The methods share the cursor _pos: a token's method starts on its first character and
 * leaves the cursor just past its last. Errors leave through Fail, which works out line and column
 * from _pos, so code that has read ahead moves the cursor back first.
 */
#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "Engine/Json/Json.h"
#include "Engine/Json/Utf8.h"

namespace Engine {

// 256 containers may be open at once and the 257th fails. The error texts in ArrayValue and
// ObjectValue spell the number out, so they change along with it.
constexpr int kMaxDepth = 256;

/// A recursive descent over the text; the nesting limit keeps the recursion bounded.
class JsonReader {
public:
    // Keeps a view, not a copy, so the text must outlive the reader.
    explicit JsonReader(std::string_view text) : _text(text) {}

    Json Document() {
        // Skips a UTF-8 byte order mark, which is accepted at the very start and nowhere else.
        if (_text.starts_with("\xef\xbb\xbf")) {
            _pos = 3;
        }
        Json value = Value(0);
        SkipSpace();
        // Without this check "1 2" would parse as 1.
        if (!AtEnd()) {
            Fail("unexpected text after the value");
        }
        return value;
    }

private:
    bool AtEnd() const { return _pos >= _text.size(); }
    // The '\0' at the end matches no JSON token, which lets callers compare characters without
    // testing the bounds first.
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }

    /// Lines and columns count from 1; a column counts characters, not bytes.
    [[noreturn]] void Fail(std::string_view what) const {
        std::string_view before = _text.substr(0, std::min(_pos, _text.size()));
        std::size_t lineEnd = before.rfind('\n');
        std::string_view lastLine = lineEnd == std::string_view::npos ? before : before.substr(lineEnd + 1);
        auto line = 1 + std::count(before.begin(), before.end(), '\n');
        // Bytes of the form 10xxxxxx continue a character, so they are left out: a two-byte letter
        // moves the column by one.
        auto column = 1 + std::count_if(lastLine.begin(), lastLine.end(), [](char c) {
                          return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
                      });
        // At the end of the text the caller's message gives way to the general one.
        throw JsonError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                        (AtEnd() ? std::string("unexpected end of text") : std::string(what)));
    }

    void SkipSpace() {
        while (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r') {
            ++_pos;
        }
    }

    /// Skips space, then the character if it is there.
    bool Take(char c) {
        SkipSpace();
        if (Peek() != c) {
            return false;
        }
        ++_pos;
        return true;
    }

    // `depth` is the number of containers already open around this value, 0 at the top.
    Json Value(int depth) {
        SkipSpace();
        switch (Peek()) {
            case '{':
                return ObjectValue(depth + 1);
            case '[':
                return ArrayValue(depth + 1);
            case '"':
                return Json(String());
            case 't':
                return Literal("true", true);
            case 'f':
                return Literal("false", false);
            case 'n':
                return Literal("null", nullptr);
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) {
                    return Number();
                }
                Fail("expected a value");
        }
    }

    Json Literal(std::string_view word, Json value) {
        if (_text.substr(_pos, word.size()) != word) {
            // Text that stops inside the word, such as "tru", moves the cursor to the end so that
            // Fail reports an unexpected end. "trux" fails at its "t" instead.
            if (word.starts_with(_text.substr(_pos))) {
                _pos = _text.size();
            }
            Fail("expected a value");
        }
        _pos += word.size();
        return value;
    }

    Json ArrayValue(int depth) {
        if (depth > kMaxDepth) {
            Fail("nesting deeper than 256");
        }
        ++_pos;
        Json array = Json::Array();
        // An empty array is accepted here alone. After a comma the loop demands another value, so
        // "[1,]" fails with "expected a value".
        if (Take(']')) {
            return array;
        }
        do {
            array.Push(Value(depth));
        } while (Take(','));
        if (!Take(']')) {
            Fail("expected ',' or ']'");
        }
        return array;
    }

    Json ObjectValue(int depth) {
        if (depth > kMaxDepth) {
            Fail("nesting deeper than 256");
        }
        ++_pos;
        Json object = Json::Object();
        if (Take('}')) {
            return object;
        }
        std::unordered_set<std::string> keys;
        do {
            SkipSpace();
            if (Peek() != '"') {
                Fail("expected a key in quotes");
            }
            std::size_t keyPos = _pos;
            std::string key = String();
            if (!keys.insert(key).second) {
                _pos = keyPos;
                Fail("the key \"" + key + "\" is there twice");
            }
            if (!Take(':')) {
                Fail("expected ':'");
            }
            // The braces fix the order: the key is moved out first, then the value is read. The
            // set has already ruled out duplicates, so the member is simply appended and the order
            // of the text is kept.
            object.MutableMembers().push_back({std::move(key), Value(depth)});
        } while (Take(','));
        if (!Take('}')) {
            Fail("expected ',' or '}'");
        }
        return object;
    }

    // Walks the JSON grammar by hand before converting, since from_chars would also take forms
    // such as "1." that JSON forbids. After a leading 0 no more integer digits are read, so "01"
    // stops at the 1 and the caller rejects what is left.
    Json Number() {
        std::size_t start = _pos;
        auto digits = [&] {
            std::size_t first = _pos;
            while (Peek() >= '0' && Peek() <= '9') {
                ++_pos;
            }
            if (_pos == first) {
                Fail("bad number");
            }
        };
        if (Peek() == '-') {
            ++_pos;
        }
        if (Peek() == '0') {
            ++_pos;
        } else {
            digits();
        }
        bool isFloat = false;
        if (Peek() == '.') {
            ++_pos;
            digits();
            isFloat = true;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++_pos;
            if (Peek() == '+' || Peek() == '-') {
                ++_pos;
            }
            digits();
            isFloat = true;
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + _pos;
        // A whole number that does not fit in 64 bits falls through to the double:
        // 9223372036854775807 stays an integer, 9223372036854775808 becomes a float.
        if (!isFloat) {
            std::int64_t integer = 0;
            if (std::from_chars(first, last, integer).ec == std::errc()) {
                return Json(integer);
            }
        }
        double number = 0;
        // Reached by numbers such as 1e400.
        if (std::from_chars(first, last, number).ec != std::errc()) {
            _pos = start;
            Fail("number out of range");
        }
        return Json(number);
    }

    std::string String() {
        ++_pos;
        std::string out;
        while (true) {
            if (AtEnd()) {
                Fail("the string is not closed");
            }
            auto c = static_cast<unsigned char>(_text[_pos]);
            if (c == '"') {
                ++_pos;
                return out;
            }
            if (c == '\\') {
                Escape(out);
            } else if (c < 0x20) {
                Fail("control character in a string");
            } else {
                std::size_t length = Utf8SequenceLength(_text, _pos);
                if (length == 0) {
                    Fail("bad UTF-8");
                }
                out.append(_text.substr(_pos, length));
                _pos += length;
            }
        }
    }

    // Enters on the backslash and keeps its place in `start`, so that errors found further on
    // point at the whole escape.
    void Escape(std::string& out) {
        std::size_t start = _pos++;
        if (AtEnd()) {
            Fail("the string is not closed");
        }
        char c = _text[_pos++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return;
            case 'b':
                out += '\b';
                return;
            case 'f':
                out += '\f';
                return;
            case 'n':
                out += '\n';
                return;
            case 'r':
                out += '\r';
                return;
            case 't':
                out += '\t';
                return;
            case 'u':
                break;
            default:
                _pos = start;
                Fail("bad escape");
        }
        char32_t unit = HexUnit(start);
        if (unit >= 0xd800 && unit <= 0xdbff && _text.substr(_pos, 2) == "\\u") {
            _pos += 2;
            char32_t low = HexUnit(start);
            if (low >= 0xdc00 && low <= 0xdfff) {
                AppendUtf8(out, 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00));
                return;
            }
        }
        if (unit >= 0xd800 && unit <= 0xdfff) {
            _pos = start;
            Fail("unpaired surrogate in a \\u escape");
        }
        AppendUtf8(out, unit);
    }

    char32_t HexUnit(std::size_t escapeStart) {
        std::uint32_t unit = 0;
        auto [end, ec] =
            std::from_chars(_text.data() + _pos, _text.data() + std::min(_pos + 4, _text.size()), unit, 16);
        if (ec != std::errc() || end != _text.data() + _pos + 4) {
            _pos = escapeStart;
            Fail("bad \\u escape");
        }
        _pos += 4;
        return unit;
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

Json Json::Parse(std::string_view text) {
    return JsonReader(text).Document();
}

}  // namespace Engine
