/*
 * Writes numbers, dates, colours, vectors and text into a string, either one value at a time or
 * through a pattern with {index,alignment:format} placeholders. FormatArgsTo walks the pattern and
 * hands each placeholder to FormatArg::AppendTo, which picks a writer by the kind of the argument.
 * Integers and finite floats become a Decimal, and AppendNumber then chooses between a standard
 * letter format and a custom one made of 0 and # placeholders. The order in those paths is to
 * scale, round, write the sign and then write the digits, because rounding can change the digit
 * count and can turn a negative number into zero. Output is appended directly to the caller's
 * string, so after a FormatError it still holds whatever was written before the failure.
 */
#include "Engine/Values/Format.h"

#include <charconv>
#include <cmath>

#include "Engine/Values/TextDetail.h"

// Numbers are turned into decimal digits once (std::to_chars, which is exact and ignores the
// locale; integers digit by digit) and everything after that, rounding included, works on those
// digits. Nothing here allocates but the output string.

namespace Engine {

namespace {

using Detail::AppendDecimal;
using Detail::IsDigit;

// The message quotes the whole pattern or format after the reason. Being noreturn, it lets callers
// carry on after a failed check without a dummy return value.
[[noreturn]] void Fail(std::string_view what, std::string_view pattern) {
    throw FormatError(std::string(what) + " in \"" + std::string(pattern) + "\"");
}

// ---- Decimal digits ----

/// value = (negative ? -1 : 1) * 0.d[0]d[1]...d[count-1] * 10^scale, with no leading or trailing
/// zero digits; zero has count 0.
struct Decimal {
    // 64-bit integers need at most 20 digits and the shortest form of a double at most 17, so 32
    // places are enough. 1200 is held as "12" with scale 4, and 0.05 as "5" with scale -1.
    char d[32];
    int count = 0;
    int scale = 0;
    bool negative = false;

    // Positions outside the stored digits read as '0', on both sides. The writers rely on this for
    // the trailing zeros that Trim removed and for the zeros between the point and the first digit
    // of a small number.
    char DigitAt(int i) const { return i >= 0 && i < count ? d[i] : '0'; }
    bool IsZero() const { return count == 0; }

    // Dropping trailing zeros leaves scale alone, since digits are counted from the front. Zero
    // gets scale 0 so that it has a single form.
    void Trim() {
        while (count > 0 && d[count - 1] == '0')
            --count;
        if (count == 0) scale = 0;
    }

    /// Keeps the first `keep` digits, rounding half away from zero.
    void RoundTo(int keep) {
        if (keep >= count) return;
        // The cut lies left of even the first digit's neighbour, so the value is under a tenth of
        // the last kept unit and becomes zero. For example 0.004 has scale -2, and F1 asks for -2
        // + 1 = -1 digits.
        if (keep < 0) {
            count = 0;
            scale = 0;
            return;
        }
        // Looking at one digit is enough for half away from zero, because the sign is kept apart.
        // 2.25 with two digits kept sees '5' and becomes 2.3. With keep 0, 0.7 sees '7' and
        // carries into a new digit, giving 1.
        const bool up = d[keep] >= '5';
        count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d[i] == '9')
                --i;
            // Nines all the way to the front, or no digits kept: the result is a lone 1 one power
            // of ten higher. 9.96 to two digits becomes "1" with scale 2, which is 10. Callers
            // must therefore read scale after rounding, not before.
            if (i < 0) {
                d[0] = '1';
                count = 1;
                ++scale;
            } else {
                // The nines after d[i] would turn into zeros, so they are cut off instead of being
                // rewritten.
                ++d[i];
                count = i + 1;
            }
        }
        Trim();
    }
};

// Division yields the lowest digit first, so the digits are collected backwards and then reversed.
// The scale is the full digit count, taken before trailing zeros are trimmed. Zero runs no loop
// and stays at count 0.
Decimal FromUnsigned(std::uint64_t v, bool negative) {
    Decimal n;
    n.negative = negative;
    char buffer[24];
    int len = 0;
    while (v != 0) {
        buffer[len++] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    for (int i = 0; i < len; ++i)
        n.d[i] = buffer[len - 1 - i];
    n.count = len;
    n.scale = len;
    n.Trim();
    if (len > 0) n.scale = len;
    return n;
}

/// The shortest digits that read back as the same float or double. The value must be finite.
template <typename F>
Decimal FromFloating(F value) {
    Decimal n;
    // signbit also catches -0.0, which returns below as a negative Decimal with no digits;
    // AppendSign writes no sign for it.
    n.negative = std::signbit(value);
    if (value == 0) return n;
    char buffer[48];
    // Without a precision argument to_chars gives the shortest digits that round-trip. The
    // scientific form puts one digit before the point, so the parsing below has a single layout to
    // handle.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const char* p = buffer;
    const char* end = result.ptr;
    if (*p == '-') ++p;
    while (p < end && *p != 'e') {
        if (IsDigit(*p)) n.d[n.count++] = *p;
        ++p;
    }
    int exponent = 0;
    // from_chars accepts a leading '-' but not a '+', so the plus is stepped over by hand.
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
    // Scientific text has one digit before the point and Decimal has none, hence the extra one:
    // 1.5e+00 gives "15" with scale 1.
    n.scale = exponent + 1;
    n.Trim();
    return n;
}

void AppendInteger(std::string& out, const Decimal& n, bool group, const Culture& c) {
    // The scale is the number of integer digits. At zero or below, the value is under 1 and a
    // single '0' stands for the integer part.
    const int digits = n.scale > 0 ? n.scale : 0;
    if (digits == 0) {
        out.push_back('0');
        return;
    }
    for (int k = 0; k < digits; ++k) {
        // The separator goes in when the number of digits still to write is a multiple of three.
        // For 1234567 that is before k = 1 (six left) and k = 4 (three left). The test on k keeps
        // a separator from coming first.
        if (group && k > 0 && (digits - k) % 3 == 0) out.append(c.GroupSeparator());
        out.push_back(n.DigitAt(k));
    }
}

/// Integer part, then `decimals` digits after the culture's decimal separator.
void AppendFixed(std::string& out, const Decimal& n, int decimals, bool group, const Culture& c) {
    // Does not round: digits past `decimals` are simply not written, so the caller must have
    // called RoundTo first. For 0.05 the first decimal reads index -1, which is '0', and the
    // second reads the 5.
    AppendInteger(out, n, group, c);
    if (decimals > 0) {
        out.append(c.DecimalSeparator());
        for (int k = 0; k < decimals; ++k)
            out.push_back(n.DigitAt(n.scale + k));
    }
}

void AppendExponent(std::string& out, char e, int exponent, bool alwaysSign, int minDigits) {
    out.push_back(e);
    if (exponent < 0) {
        out.push_back('-');
    } else if (alwaysSign) {
        out.push_back('+');
    }
    AppendDecimal(out, static_cast<std::uint64_t>(exponent < 0 ? -exponent : exponent), minDigits);
}

void AppendSign(std::string& out, const Decimal& n, const Culture& c) {
    // Call this after rounding, so that -0.001 shown with two decimals comes out as "0.00" and not
    // "-0.00".
    if (n.negative && !n.IsZero()) out.append(c.NegativeSign());
}

/// "G": `maxDigits` significant digits at most, scientific when the exponent is out of reach.
void AppendGeneral(std::string& out, Decimal n, int precision, int defaultDigits, char e, const Culture& c) {
    // The limit decides when to go scientific. A positive precision both rounds and sets it.
    // Otherwise no digit is dropped, and the limit grows to the digit count if that is larger than
    // the default.
    int maxDigits = defaultDigits;
    if (precision > 0) {
        n.RoundTo(precision);
        maxDigits = precision;
    } else if (n.count > maxDigits) {
        maxDigits = n.count;
    }
    AppendSign(out, n, c);
    if (n.IsZero()) {
        out.push_back('0');
        return;
    }
    // With a limit of 15, 1e15 has scale 16 and becomes "1E+15". 0.0001 has scale -3 and stays
    // fixed, while 0.00001 has scale -4 and becomes "1E-05".
    if (n.scale > maxDigits || n.scale < -3) {
        out.push_back(n.d[0]);
        if (n.count > 1) {
            out.append(c.DecimalSeparator());
            out.append(n.d + 1, n.count - 1);
        }
        AppendExponent(out, e, n.scale - 1, true, 2);
        return;
    }
    AppendInteger(out, n, false, c);
    // More digits than integer places means there is a fraction. A negative scale first gives that
    // many zeros after the point, then the stored digits follow: 0.0001 writes three zeros and the
    // 1.
    if (n.count > n.scale) {
        out.append(c.DecimalSeparator());
        for (int k = n.scale < 0 ? n.scale : 0; k < 0; ++k)
            out.push_back('0');
        for (int k = n.scale > 0 ? n.scale : 0; k < n.count; ++k)
            out.push_back(n.d[k]);
    }
}

// ---- Custom numeric formats ----

constexpr std::string_view kPerMille = "\u2030";

// What Analyze learns from one section before any digit is written. For "#0#.0#" there are 3
// integer placeholders with a minimum of 2 digits, counted from the first 0 to the point, and 2
// fraction placeholders with a minimum of 1, counted up to the last 0. The text is a view into the
// caller's format string.
struct Section {
    std::string_view text;
    int intPlaceholders = 0, minIntDigits = 0, fracPlaceholders = 0, minFracDigits = 0;
    int scaleCommas = 0, percent = 0, perMille = 0;
    bool grouping = false, scientific = false, exponentPlus = false;
    int exponentDigits = 0;
};

/// Skips a quoted string or an escape starting at s[i]; returns false if s[i] starts neither.
bool SkipLiteral(std::string_view s, std::size_t& i, std::string_view format) {
    if (s[i] == '\\') {
        if (i + 1 >= s.size()) Fail("a '\\' with nothing to escape", format);
        // Only one byte after the backslash is skipped. Further bytes of a longer UTF-8 character
        // match no format symbol, so the scan passes over them harmlessly.
        i += 2;
        return true;
    }
    if (s[i] == '\'' || s[i] == '"') {
        // Only the same kind of quote closes the string, so the other kind can appear inside it,
        // as can ';' and the placeholder characters.
        const std::size_t close = s.find(s[i], i + 1);
        if (close == std::string_view::npos) Fail("an unclosed quote", format);
        i = close + 1;
        return true;
    }
    return false;
}

/// Whether s[i] starts an exponent ("E0", "E+00", "e-0"); if so, how long it is.
bool ExponentAt(std::string_view s, std::size_t i, std::size_t& length, bool& plus, int& digits) {
    // At least one 0 must follow the letter and optional sign; otherwise the letter is ordinary
    // text. The output parameters may be changed even when the result is false, so they count only
    // after a true result.
    if (s[i] != 'E' && s[i] != 'e') return false;
    std::size_t j = i + 1;
    plus = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) plus = s[j++] == '+';
    digits = 0;
    while (j < s.size() && s[j] == '0')
        ++j, ++digits;
    length = j - i;
    return digits > 0;
}

// A first pass over the section, needed because the writer has to know the totals before it
// reaches the first placeholder: how many digits overflow the placeholders, how to scale, and
// whether an exponent follows.
Section Analyze(std::string_view text, std::string_view format) {
    Section s;
    s.text = text;
    bool afterPoint = false;
    int pendingCommas = 0, firstZero = -1, lastZero = -1;
    for (std::size_t i = 0; i < text.size();) {
        if (SkipLiteral(text, i, format)) continue;
        const char c = text[i];
        std::size_t length;
        if (c == '0' || c == '#') {
            if (afterPoint) {
                if (c == '0') lastZero = s.fracPlaceholders;
                ++s.fracPlaceholders;
            } else {
                // A comma's meaning depends on what comes next. Followed by another integer
                // placeholder it asks for grouping, as in "#,##0". Followed by the point, an
                // exponent or the end it divides by 1000, as in "0,,", which shows 1234567 as 1.
                if (pendingCommas > 0) s.grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) firstZero = s.intPlaceholders;
                ++s.intPlaceholders;
            }
        } else if (c == '.' && !afterPoint && !s.scientific) {
            afterPoint = true;
            s.scaleCommas += pendingCommas;
            pendingCommas = 0;
        } else if (c == ',' && !afterPoint) {
            // Commas ahead of the first integer placeholder count for nothing.
            if (s.intPlaceholders > 0) ++pendingCommas;
        } else if (c == '%') {
            ++s.percent;
        } else if (text.substr(i, kPerMille.size()) == kPerMille) {
            ++s.perMille;
            i += kPerMille.size();
            continue;
        } else if (!s.scientific && ExponentAt(text, i, length, s.exponentPlus, s.exponentDigits)) {
            s.scientific = true;
            if (!afterPoint) s.scaleCommas += pendingCommas;
            pendingCommas = 0;
            i += length;
            continue;
        }
        ++i;
    }
    if (!afterPoint) s.scaleCommas += pendingCommas;
    s.minIntDigits = firstZero < 0 ? 0 : s.intPlaceholders - firstZero;
    s.minFracDigits = lastZero + 1;
    return s;
}

// Second pass over a section: it writes literals and fills placeholders from a number already
// scaled and rounded for that same section. The Section must come from Analyze on the same text,
// as both passes sort the characters by matching rules.
class CustomWriter {
public:
    CustomWriter(std::string& out, const Section& s, const Decimal& n, const Culture& c, int exponent)
        : _out(out), _s(s), _n(n), _c(c), _exponent(exponent) {
        _intDigits = n.scale > 0 ? n.scale : 0;
        // Integer places written are the larger of what the number has and what the zeros demand,
        // so 7 in "000" fills 3 places and 123 in "0" also fills 3.
        _intPositions = _intDigits > s.minIntDigits ? _intDigits : s.minIntDigits;
        // Fraction digits the number really has, including zeros after the point: 0.05 has 1 -
        // (-1) = 2. For 1200 this is negative, and the minimum from the format takes over.
        int significant = n.count - n.scale;
        if (significant > s.fracPlaceholders) significant = s.fracPlaceholders;
        _fracShown = significant > s.minFracDigits ? significant : s.minFracDigits;
    }

    void Write(std::string_view format) {
        const std::string_view t = _s.text;
        bool afterPoint = false, exponentDone = false;
        int intIndex = 0, fracIndex = 0;
        for (std::size_t i = 0; i < t.size();) {
            const char c = t[i];
            std::size_t length;
            bool plus;
            int digits;
            if (c == '\\') {
                if (i + 1 >= t.size()) Fail("a '\\' with nothing to escape", format);
                // The whole code point is copied, so an escaped multi-byte character is not split.
                const std::size_t n = Detail::FirstCodePoint(t.substr(i + 1)).size();
                _out.append(t.substr(i + 1, n));
                i += 1 + n;
                continue;
            }
            if (c == '\'' || c == '"') {
                // No check for a missing closing quote is needed here: Analyze has already run
                // over this text and fails on one.
                const std::size_t close = t.find(c, i + 1);
                _out.append(t.substr(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
            if ((c == '0' || c == '#') && !afterPoint) {
                // The first placeholder also takes the digits that have no placeholder of their
                // own. 123 in "0" writes positions 3 and 2 here and position 1 below.
                if (intIndex == 0) {
                    for (int pos = _intPositions; pos > _s.intPlaceholders; --pos)
                        IntDigit(pos);
                }
                const int pos = _s.intPlaceholders - intIndex;
                // Positions beyond the number and its required zeros are left out: 7 in "##0"
                // skips positions 3 and 2 and writes just the units.
                if (pos <= _intPositions) IntDigit(pos);
                ++intIndex;
            } else if (c == '0' || c == '#') {
                if (fracIndex < _fracShown) _out.push_back(_n.DigitAt(_n.scale + fracIndex));
                ++fracIndex;
            } else if (c == '.' && !afterPoint && !_s.scientific) {
                afterPoint = true;
                // With nothing before the point to carry the integer digits, they are written
                // here: 12.5 in ".00" gives "12.50", while 0.5 gives ".50".
                if (_s.intPlaceholders == 0) {
                    for (int pos = _intPositions; pos > 0; --pos)
                        IntDigit(pos);
                }
                // No separator when no fraction digit will follow, so 3 in "0.##" is "3" and not
                // "3.".
                if (_fracShown > 0) _out.append(_c.DecimalSeparator());
            } else if (c == '.' && _s.scientific && !afterPoint && !exponentDone) {
                afterPoint = true;
                if (_fracShown > 0) _out.append(_c.DecimalSeparator());
            } else if (c == ',') {
                // A group or scale marker, not written.
            } else if (c == '%') {
                _out.push_back('%');
            } else if (!exponentDone && _s.scientific && ExponentAt(t, i, length, plus, digits)) {
                exponentDone = true;
                afterPoint = true;
                AppendExponent(_out, c, _exponent, plus, digits);
                i += length;
                continue;
            } else {
                // The per mille sign also passes through here, byte by byte, since Analyze has
                // already counted its scaling.
                _out.push_back(c);
            }
            ++i;
        }
    }

private:
    /// Writes the integer digit at position pos (1 = units), then a group separator if due.
    void IntDigit(int pos) {
        // Position 1 maps to the last integer digit, and places beyond the number's own digits get
        // '0'. The separator follows positions 4, 7 and so on, padding included, so 7 in "0,000"
        // gives "0,007".
        _out.push_back(pos <= _intDigits ? _n.DigitAt(_intDigits - pos) : '0');
        if (_s.grouping && pos > 1 && (pos - 1) % 3 == 0) _out.append(_c.GroupSeparator());
    }

    // The writer borrows everything it works on, so it must not outlive the call that builds it.
    std::string& _out;
    const Section& _s;
    const Decimal& _n;
    const Culture& _c;
    int _exponent;
    int _intDigits, _intPositions, _fracShown;
};

void AppendCustomNumber(std::string& out, Decimal n, std::string_view format, const Culture& c) {
    // Split into up to three sections on ';' outside literals.
    std::string_view sections[3];
    int sectionCount = 0;
    std::size_t start = 0;
    // The loop runs one step past the end so that the end of the text closes the last section just
    // as ';' does. Sections after the third are ignored.
    for (std::size_t i = 0; i <= format.size();) {
        if (i < format.size() && SkipLiteral(format, i, format)) continue;
        if (i == format.size() || format[i] == ';') {
            if (sectionCount < 3) sections[sectionCount++] = format.substr(start, i - start);
            start = i + 1;
        }
        ++i;
    }
    // A negative number takes the second section (without a sign), zero the third.
    int chosen = 0;
    // An empty section counts as absent, so "0.0;" writes negatives with the first section and a
    // minus sign.
    if (n.negative && !n.IsZero() && sectionCount >= 2 && !sections[1].empty()) {
        chosen = 1;
    } else if (n.IsZero() && sectionCount >= 3 && !sections[2].empty()) {
        chosen = 2;
    }
    Section s = Analyze(sections[chosen], format);
    Decimal r = n;
    int exponent = 0;
    // Starts again from n every time, because it can run twice with different sections. It
    // captures by reference and so sees the section and number replaced below.
    auto scaleAndRound = [&] {
        r = n;
        exponent = 0;
        // Percent, per mille and scaling commas just move the decimal point. Zero is left out to
        // keep its scale at 0.
        if (!r.IsZero()) r.scale += 2 * s.percent + 3 * s.perMille - 3 * s.scaleCommas;
        if (s.scientific) {
            const int intDigits = s.intPlaceholders > 0 ? s.intPlaceholders : 1;
            // Round before taking the exponent, as a carry changes it: 9.99 in "0.0E+0" becomes
            // "1" with scale 2, so the exponent is 1 and the text "1.0E+1".
            r.RoundTo(intDigits + s.fracPlaceholders);
            if (!r.IsZero()) {
                exponent = r.scale - intDigits;
                r.scale = intDigits;
            }
        } else {
            r.RoundTo(r.scale + s.fracPlaceholders);
        }
    };
    scaleAndRound();
    if (r.IsZero() && !n.IsZero()) {
        // A number that rounds to zero is written as zero is: by the zero section if there is one,
        // else by the first.
        const int zeroSection = sectionCount >= 3 && !sections[2].empty() ? 2 : 0;
        if (zeroSection != chosen) {
            chosen = zeroSection;
            s = Analyze(sections[chosen], format);
            // The new section may scale differently and show a digit after all, so the number is
            // replaced by a true zero. With "0.00;(0.00)", -0.004 is first tried in the second
            // section and ends as "0.00".
            n = Decimal{};
            scaleAndRound();
        }
    }
    // The sign goes before the whole section, literals included. The second section gets none,
    // since it marks negatives in its own way.
    if (chosen == 0) AppendSign(out, r, c);
    CustomWriter(out, s, r, c, exponent).Write(format);
}

// ---- Standard numeric formats ----

/// Whether format is a standard one: a letter and the digits of a precision (at most 999).
bool IsStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty()) return false;
    letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return false;
    precision = -1;
    // The whole text is checked before the precision is read, so a custom format that merely
    // starts with a letter returns false instead of failing on its digits. A precision of -1 means
    // that none was given.
    for (std::size_t i = 1; i < format.size(); ++i) {
        if (!IsDigit(format[i])) return false;
    }
    for (std::size_t i = 1; i < format.size(); ++i) {
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
        // Testing after each digit also keeps the int from overflowing on a long run of digits.
        if (precision > 999) Fail("a precision above 999", format);
    }
    return true;
}

// Decides the digit limit of the general form (1000, 7 or 15) and whether "D" and "X" are allowed.
// No 64-bit integer comes near 1000 digits, so integers go scientific only when "G" has a
// precision.
enum class NumberKind { Integer, Float, Double };

/// The number, as its kind would write it. `raw` and `bytes` serve "X" for integers.
void AppendNumber(std::string& out, const Decimal& value, NumberKind kind, std::uint64_t raw, int bytes,
                  std::string_view format, const Culture& c) {
    char letter;
    int precision;
    if (format.empty()) {
        AppendGeneral(out, value, 0,
                      kind == NumberKind::Integer ? 1000
                      : kind == NumberKind::Float ? 7
                                                  : 15,
                      'E', c);
        return;
    }
    if (!IsStandard(format, letter, precision)) {
        AppendCustomNumber(out, value, format, c);
        return;
    }
    Decimal n = value;
    const char upper = letter >= 'a' ? static_cast<char>(letter - 'a' + 'A') : letter;
    switch (upper) {
        case 'D': {
            if (kind != NumberKind::Integer)
                Fail("\"D\" takes an integer, not a floating-point number", format);
            AppendSign(out, n, c);
            // Padding starts from the digits the number has, or 1 for zero, which is written as
            // "0". For 7 with D3 two zeros are added. The sign is not counted, so -7 gives "-007".
            for (int k = n.IsZero() ? 1 : n.scale; k < precision; ++k)
                out.push_back('0');
            AppendInteger(out, n, false, c);
            return;
        }
        case 'X': {
            if (kind != NumberKind::Integer)
                Fail("\"X\" takes an integer, not a floating-point number", format);
            // Negative integers arrive sign-extended to 64 bits, so the mask cuts them to their
            // own width: -1 in one byte is FF. Eight bytes skip the mask because shifting by 64 is
            // undefined.
            const std::uint64_t v = bytes >= 8 ? raw : raw & ((std::uint64_t{1} << (8 * bytes)) - 1);
            const char* digits = letter == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
            char buffer[16];
            int len = 0;
            std::uint64_t rest = v;
            // A do loop, so that zero still writes one digit. Sixteen places hold 64 bits at four
            // bits a digit.
            do {
                buffer[len++] = digits[rest & 0xF];
                rest >>= 4;
            } while (rest != 0);
            for (int k = len; k < precision; ++k)
                out.push_back('0');
            while (len > 0)
                out.push_back(buffer[--len]);
            return;
        }
        case 'F':
        case 'N': {
            const int decimals = precision < 0 ? c.NumberDecimalDigits() : precision;
            // Integer digits plus decimals is the number of digits to keep: 2.25 with F1 keeps 1 +
            // 1 and gives 2.3.
            n.RoundTo(n.scale + decimals);
            AppendSign(out, n, c);
            AppendFixed(out, n, decimals, upper == 'N', c);
            return;
        }
        case 'P': {
            const int decimals = precision < 0 ? c.PercentDecimalDigits() : precision;
            // Times 100 is two steps of scale: 0.25 goes from scale 0 to 2 and reads 25. A zero
            // with scale 2 would print as "00", so it is left alone.
            if (!n.IsZero()) n.scale += 2;
            n.RoundTo(n.scale + decimals);
            AppendSign(out, n, c);
            AppendFixed(out, n, decimals, true, c);
            out.append(c.PercentSuffix());
            return;
        }
        case 'E': {
            const int decimals = precision < 0 ? 6 : precision;
            // One digit stands before the point, hence decimals + 1. The exponent below is taken
            // from the rounded number, so 9.99 with E1 becomes "1.0E+001".
            n.RoundTo(decimals + 1);
            AppendSign(out, n, c);
            out.push_back(n.DigitAt(0));
            if (decimals > 0) {
                out.append(c.DecimalSeparator());
                for (int k = 1; k <= decimals; ++k)
                    out.push_back(n.DigitAt(k));
            }
            AppendExponent(out, letter, n.IsZero() ? 0 : n.scale - 1, true, 3);
            return;
        }
        case 'G':
            AppendGeneral(out, n, precision < 0 ? 0 : precision,
                          kind == NumberKind::Integer ? 1000
                          : kind == NumberKind::Float ? 7
                                                      : 15,
                          letter == 'g' ? 'e' : 'E', c);
            return;
        case 'R':
            // Any precision after "R" is ignored, and the exponent letter is a capital even for
            // "r".
            AppendGeneral(out, n, 0,
                          kind == NumberKind::Integer ? 1000
                          : kind == NumberKind::Float ? 7
                                                      : 15,
                          'E', c);
            return;
        case 'C':
            Fail("currency (\"C\") is not supported; write the amount with \"N\" and the coin's name",
                 format);
        default:
            // A lone letter, or a letter followed by digits, is taken as a standard format and not
            // as text. To write such a letter as it is, a custom format must quote or escape it.
            Fail(std::string("'") + letter + "' is not a standard numeric format", format);
    }
}

template <typename F>
void AppendFloating(std::string& out, F value, NumberKind kind, std::string_view format, const Culture& c) {
    // NaN and infinities have no digits to convert, so they are written as the culture's symbols
    // and the format is not looked at.
    if (std::isnan(value)) {
        out.append(c.NaNSymbol());
    } else if (std::isinf(value)) {
        out.append(value > 0 ? c.PositiveInfinitySymbol() : c.NegativeInfinitySymbol());
    } else {
        AppendNumber(out, FromFloating(value), kind, 0, 0, format, c);
    }
}

/// Each component in the format (default `fallback`), invariant, "(a, b, c)" style.
void AppendComponents(std::string& out, std::string_view prefix, const float* values, int count,
                      std::string_view format, std::string_view fallback) {
    const Culture& invariant = Culture::Invariant();
    out.append(prefix);
    out.push_back('(');
    for (int i = 0; i < count; ++i) {
        if (i > 0) out.append(", ");
        AppendFloating(out, values[i], NumberKind::Float, format.empty() ? fallback : format, invariant);
    }
    out.push_back(')');
}

// ---- The composite pattern ----

/// Reads a decimal number of at most `limit` at pattern[i]; false if there is no digit.
bool ReadIndex(std::string_view pattern, std::size_t& i, int limit, int& value) {
    // Without a digit neither i nor value changes. The limit is tested after each digit, before
    // value can overflow.
    if (i >= pattern.size() || !IsDigit(pattern[i])) return false;
    value = 0;
    while (i < pattern.size() && IsDigit(pattern[i])) {
        value = value * 10 + (pattern[i++] - '0');
        if (value > limit) Fail("a number larger than " + std::to_string(limit), pattern);
    }
    return true;
}

void SkipSpaces(std::string_view pattern, std::size_t& i) {
    while (i < pattern.size() && pattern[i] == ' ')
        ++i;
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view format, const Culture& c) const {
    // Bool, char and text ignore the format.
    switch (_kind) {
        case Kind::Bool:
            out.append(_value.boolean ? "True" : "False");
            return;
        case Kind::Signed: {
            const std::int64_t v = _value.integer;
            // Negating in unsigned arithmetic gives the right magnitude even for the smallest
            // int64, whose positive counterpart does not fit the signed type.
            const std::uint64_t magnitude =
                v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
            // Non-negative integers without a format need no Decimal. Negative ones take the
            // longer way to get the culture's minus sign.
            if (format.empty() && v >= 0) {
                AppendDecimal(out, magnitude);
                return;
            }
            AppendNumber(out, FromUnsigned(magnitude, v < 0), NumberKind::Integer,
                         static_cast<std::uint64_t>(v), _size, format, c);
            return;
        }
        case Kind::Unsigned:
            if (format.empty()) {
                AppendDecimal(out, _value.unsignedInteger);
                return;
            }
            AppendNumber(out, FromUnsigned(_value.unsignedInteger, false), NumberKind::Integer,
                         _value.unsignedInteger, _size, format, c);
            return;
        case Kind::Char:
            out.push_back(_value.character);
            return;
        case Kind::Float:
            AppendFloating(out, _value.single, NumberKind::Float, format, c);
            return;
        case Kind::Double:
            AppendFloating(out, _value.real, NumberKind::Double, format, c);
            return;
        case Kind::Text:
            out.append(_value.text.data, _value.text.size);
            return;
        case Kind::DateTime:
            DateTime(_value.ticks).AppendTo(out, format, c);
            return;
        case Kind::TimeSpan:
            TimeSpan(_value.ticks).AppendTo(out, format, c);
            return;
        case Kind::Color: {
            const float values[4] = {_value.color.r, _value.color.g, _value.color.b, _value.color.a};
            AppendComponents(out, "RGBA", values, 4, format, "F3");
            return;
        }
        case Kind::Vector2:
        case Kind::Vector3: {
            const float values[3] = {_value.vector.x, _value.vector.y, _value.vector.z};
            AppendComponents(out, "", values, _kind == Kind::Vector2 ? 2 : 3, format, "F2");
            return;
        }
    }
}

void FormatArgsTo(std::string& out, const Culture& culture, std::string_view pattern,
                  std::span<const FormatArg> args) {
    std::size_t i = 0;
    const std::size_t size = pattern.size();
    while (i < size) {
        // Copy the run of plain text up to the next brace.
        std::size_t next = i;
        while (next < size && pattern[next] != '{' && pattern[next] != '}')
            ++next;
        out.append(pattern.data() + i, next - i);
        i = next;
        if (i >= size) break;

        if (pattern[i] == '}') {
            if (i + 1 < size && pattern[i + 1] == '}') {
                out.push_back('}');
                i += 2;
                continue;
            }
            Fail("Format: a '}' at position " + std::to_string(i) +
                     " closes nothing (write \"}}\" for a brace)",
                 pattern);
        }
        // Doubled braces are tested before a placeholder is tried, so "{{0}}" writes "{0}" and
        // uses no argument.
        if (i + 1 < size && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }

        const std::size_t open = i++;
        // Fail throws, so parsing never goes on after a call to this, and index is set whenever it
        // is read.
        auto unclosed = [&] {
            Fail("Format: the '{' at position " + std::to_string(open) +
                     " does not open a placeholder {index[,alignment][:format]} (write \"{{\" for a brace)",
                 pattern);
        };
        int index;
        if (!ReadIndex(pattern, i, 999'999, index)) unclosed();
        SkipSpaces(pattern, i);
        int width = 0;
        bool left = false;
        if (i < size && pattern[i] == ',') {
            ++i;
            SkipSpaces(pattern, i);
            if (i < size && pattern[i] == '-') {
                left = true;
                ++i;
            }
            if (!ReadIndex(pattern, i, 9'999, width)) unclosed();
            SkipSpaces(pattern, i);
        }
        std::string_view format;
        if (i < size && pattern[i] == ':') {
            const std::size_t start = ++i;
            // The format ends at the first brace of either kind and cannot contain one; a '{'
            // there is reported as an unclosed placeholder. Colons are kept, as in "{0:HH:mm}".
            while (i < size && pattern[i] != '}' && pattern[i] != '{')
                ++i;
            format = pattern.substr(start, i - start);
        }
        if (i >= size || pattern[i] != '}') unclosed();
        ++i;

        if (static_cast<std::size_t>(index) >= args.size()) {
            Fail("Format: placeholder {" + std::to_string(index) + "} is beyond the " +
                     std::to_string(args.size()) + (args.size() == 1 ? " argument" : " arguments"),
                 pattern);
        }
        // The value is written first and measured afterwards, as its length is not known in
        // advance. Counting code points and not bytes keeps accented text aligned. For 42 in
        // "{0,5}" three spaces are inserted at `before`, ahead of the value but after the earlier
        // text.
        const std::size_t before = out.size();
        args[index].AppendTo(out, format, culture);
        if (width > 0) {
            const std::size_t written = Detail::CodePointCount(std::string_view(out).substr(before));
            if (written < static_cast<std::size_t>(width)) {
                const std::size_t pad = width - written;
                if (left) {
                    out.append(pad, ' ');
                } else {
                    out.insert(before, pad, ' ');
                }
            }
        }
    }
}

std::string FormatArgs(const Culture& culture, std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    // A guess of 16 bytes per argument to save reallocations; longer output still grows the
    // string.
    out.reserve(pattern.size() + 16 * args.size());
    FormatArgsTo(out, culture, pattern, args);
    return out;
}

// The format goes straight to the value without pattern parsing, so unlike in a placeholder it may
// contain braces.
std::string FormatValue(const FormatArg& value, std::string_view format, const Culture& culture) {
    std::string out;
    value.AppendTo(out, format, culture);
    return out;
}

}  // namespace Engine
