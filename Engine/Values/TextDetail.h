#pragma once

// Small text helpers shared by the value types' sources. Not for the game's code.

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Detail {

/// Appends v in decimal, padded with leading zeros to at least minDigits.
inline void AppendDecimal(std::string& out, std::uint64_t v, int minDigits = 1) {
    char buffer[24];
    char* end = buffer + sizeof buffer;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (end - p < minDigits) out.append(static_cast<std::size_t>(minDigits - (end - p)), '0');
    out.append(p, static_cast<std::size_t>(end - p));
}

/// The number of code points in UTF-8 text (bytes that do not continue a sequence).
inline std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

/// The first code point's bytes of UTF-8 text ("" for empty text).
inline std::string_view FirstCodePoint(std::string_view text) {
    if (text.empty()) return text;
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return text.substr(0, n);
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

inline std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

/// Reads one code point of UTF-8 at text[i], advancing i; a broken sequence reads as its byte.
inline char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i++]);
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? (b0 & 0x07) : extra == 2 ? (b0 & 0x0F) : extra == 1 ? (b0 & 0x1F) : b0;
    if (i + extra > text.size()) return b0;
    for (int k = 0; k < extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return b0;
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra;
    return cp;
}

/// Lower case for the letters the engine's cultures use: ASCII and Cyrillic.
inline char32_t FoldCase(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0x0410 && c <= 0x042F) return c + 32;  // А..Я
    if (c >= 0x0400 && c <= 0x040F) return c + 80;  // Ѐ..Џ, Ё among them
    return c;
}

/// Whether text starts with prefix, ignoring case as FoldCase does; on success `length` is the
/// number of bytes of text matched.
inline bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix, std::size_t& length) {
    std::size_t i = 0, j = 0;
    while (j < prefix.size()) {
        if (i >= text.size()) return false;
        if (FoldCase(NextCodePoint(text, i)) != FoldCase(NextCodePoint(prefix, j))) return false;
    }
    length = i;
    return true;
}

}  // namespace Engine::Detail
