/*
 * Turns a Json tree into text. Dump starts a Writer on an empty string, and Write picks the form
 * by type, handing arrays and objects to Container, which calls back into Write for the nested
 * values. Everything is appended to one shared string, and a value without a JSON form ends the
 * run with a JsonError, so Dump returns complete text or none.
 */
#include <charconv>
#include <cmath>

#include "Engine/Json/Json.h"
#include "Engine/Json/Utf8.h"

namespace Engine {
namespace {

void AppendString(std::string& out, std::string_view text) {
    // Checked before anything is appended, because the loop below copies bytes from 0x80 up as
    // they are.
    if (!IsValidUtf8(text)) {
        throw JsonError("a string is not valid UTF-8");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xf];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

/// The shortest text that reads back as the same double, always with a point or an exponent.
void AppendFloat(std::string& out, double value) {
    if (!std::isfinite(value)) {
        throw JsonError("NaN and infinity have no JSON form");
    }
    char text[32];
    std::string_view written(
        text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, value).ptr - text));
    out += written;
    // 3.0 is written as "3", which JsonReader::Number would read back as an integer; the added
    // ".0" keeps it a float. "1e+20" already has an exponent and stays as it is.
    if (written.find_first_of(".e") == std::string_view::npos) {
        out += ".0";
    }
}

void AppendInteger(std::string& out, std::int64_t value) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

class Writer {
public:
    Writer(std::string& out, int indent) : _out(out), _indent(indent) {}

    void Write(const Json& json, int depth) {
        switch (json.Type()) {
            case JsonType::Null:
                _out += "null";
                break;
            case JsonType::Bool:
                _out += json.AsBool() ? "true" : "false";
                break;
            case JsonType::Integer:
                AppendInteger(_out, json.AsInt());
                break;
            case JsonType::Float:
                AppendFloat(_out, json.AsFloat());
                break;
            case JsonType::String:
                AppendString(_out, json.AsString());
                break;
            case JsonType::Array:
                Container(json.Items(), '[', ']', depth, [&](const Json& item) { Write(item, depth + 1); });
                break;
            case JsonType::Object:
                Container(json.Members(), '{', '}', depth, [&](const JsonMember& member) {
                    AppendString(_out, member.key);
                    _out += _indent < 0 ? ":" : ": ";
                    Write(member.value, depth + 1);
                });
                break;
        }
    }

private:
    template <class Element, class WriteElement>
    void Container(const std::vector<Element>& elements, char open, char close, int depth,
                   WriteElement writeElement) {
        _out += open;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (i > 0) {
                _out += ',';
            }
            NewLine(depth + 1);
            writeElement(elements[i]);
        }
        // An empty container stays "[]" on one line. With an indent of 2 at depth 0, [1,2] becomes
        // "[", "  1,", "  2" and "]" on four lines.
        if (!elements.empty()) {
            NewLine(depth);
        }
        _out += close;
    }

    void NewLine(int depth) {
        // A negative indent keeps everything on one line, while 0 still breaks lines but adds no
        // spaces.
        if (_indent >= 0) {
            _out += '\n';
            _out.append(static_cast<std::size_t>(depth * _indent), ' ');
        }
    }

    std::string& _out;
    int _indent;
};

}  // namespace

std::string Json::Dump(int indent) const {
    std::string out;
    Writer(out, indent).Write(*this, 0);
    return out;
}

}  // namespace Engine
