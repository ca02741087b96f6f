/*
 * Exercises composite formatting from brace patterns down to single numeric, text, time and vector
 * values, by comparing whole output strings. Expectations about one value go through F, which
 * calls FormatValue with a fixed culture, while pattern expectations call Format and either name a
 * culture or use the current one. Malformed patterns go through ExpectFormatError, which also
 * inspects the exception text. The current culture is shared by the tests in the process, so the
 * one that changes it does so through a scoped guard. The last test covers writing repeatedly into
 * one caller-owned string.
 */
#include "Engine/Values/Format.h"

#include <gtest/gtest.h>

#include "Tests/Engine/Values/Cultures.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {
namespace {

/// Sets the current culture for one test and puts the old one back.
class CurrentCulture {
public:
    // The initializer runs before the body, so the old culture is captured before SetCurrent
    // replaces it. Only a reference is kept, so that culture must outlive this guard.
    explicit CurrentCulture(const Culture& culture) : _saved(Culture::Current()) {
        Culture::SetCurrent(culture);
    }
    // Runs on a normal scope exit, an early return or an exception, so a failing test does not
    // leave its culture to the tests after it.
    ~CurrentCulture() { Culture::SetCurrent(_saved); }

private:
    const Culture& _saved;
};

// Culture defaults to en-US rather than the current one, so an expectation that names no culture
// does not depend on global state.
template <typename T>
std::string F(std::string_view format, const T& value, const Culture& culture = Culture::Get("en-US")) {
    return FormatValue(value, format, culture);
}

// The count picks the call: 0 passes no arguments, 1 passes the int 1, and other values pass 1 and
// 2. The exception text must contain the whole pattern as well as messagePart. An exception of
// another type is not caught here and fails the test through gtest.
void ExpectFormatError(std::string_view pattern, int args, std::string_view messagePart) {
    try {
        if (args == 0) {
            Format(pattern);
        } else if (args == 1) {
            Format(pattern, 1);
        } else {
            Format(pattern, 1, 2);
        }
        // Reached only when no call threw. The failure is non-fatal, so the remaining patterns in
        // the caller are still tried.
        ADD_FAILURE() << "no FormatError for \"" << pattern << "\"";
    } catch (const FormatError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(std::string(pattern)), std::string::npos) << message;
        EXPECT_NE(message.find(std::string(messagePart)), std::string::npos) << message;
    }
}

TEST(Format, Placeholders) {
    EXPECT_EQ(Format("plain text"), "plain text");
    EXPECT_EQ(Format(""), "");
    EXPECT_EQ(Format("{0} and {1}", "salt", "hay"), "salt and hay");
    EXPECT_EQ(Format("{1} before {0}", 1, 2), "2 before 1");
    EXPECT_EQ(Format("{0}{0}{0}", 7), "777");
    EXPECT_EQ(Format("{0}", "only"), "only");
    EXPECT_EQ(Format("no placeholders", 1, 2), "no placeholders");
    // The index is read as a whole number: {10} selects the eleventh argument, not argument 1
    // followed by a 0.
    EXPECT_EQ(Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten");
    // Spaces are accepted after the index and around the width, though not before the index, as "{
    // 0}" must throw. In the last item D2 first turns 5 into "05", then width -3 adds one space on
    // the right.
    EXPECT_EQ(Format("{0 }|{0, 3 }|{0 ,-3:D2}|", 5), "5|  5|05 |");
}

TEST(Format, EscapedBraces) {
    EXPECT_EQ(Format("{{0}}"), "{0}");
    // Braces pair up from the left: "{{" gives a literal brace, {0} gives 5, and the remaining
    // "}}" gives the closing one.
    EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format("}}{{"), "}{");
    EXPECT_EQ(Format("a {{b}} {0} c", "x"), "a {b} x c");
    EXPECT_EQ(Format("{{}}"), "{}");
}

TEST(Format, Alignment) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    // A width is a minimum, so a five-digit number in a width of 2 is written whole instead of
    // being cut.
    EXPECT_EQ(Format("[{0,2}]", 12345), "[12345]");
    EXPECT_EQ(Format("[{0,0}]", 1), "[1]");
    // The format is applied before padding: F2 gives "3.14", four characters, and width 8 adds
    // four spaces in front.
    EXPECT_EQ(Format(En(), "[{0,8:F2}]", 3.14159), "[    3.14]");
    EXPECT_EQ(Format(En(), "[{0,-8:F2}]|", -3.14159), "[-3.14   ]|");
    // Widths count characters, not bytes.
    EXPECT_EQ(Format("[{0,5}]", "дом"), "[  дом]");
    // In UTF-8 these two letters take four bytes, so counting bytes would add no padding at all.
    // Counting characters leaves two spaces.
    EXPECT_EQ(Format("[{0,-4}]", "ёж"), "[ёж  ]");
}

TEST(Format, MalformedPatternsThrow) {
    ExpectFormatError("{0", 1, "position 0");
    ExpectFormatError("{", 0, "'{'");
    ExpectFormatError("}", 0, "'}'");
    // Positions in messages are zero-based offsets: "text" fills 0 to 3, the space is 4 and the
    // brace is 5.
    ExpectFormatError("text } more", 0, "position 5");
    ExpectFormatError("{a}", 1, "'{'");
    ExpectFormatError("{}", 1, "'{'");
    ExpectFormatError("{-1}", 1, "'{'");
    ExpectFormatError("{ 0}", 1, "'{'");
    ExpectFormatError("{0,}", 1, "'{'");
    ExpectFormatError("{0,x}", 1, "'{'");
    ExpectFormatError("{0:F2", 1, "'{'");
    ExpectFormatError("{0:F{2}}", 1, "'{'");
    // The message follows the argument count in its wording, "1 argument" here and "2 arguments"
    // or "0 arguments" below.
    ExpectFormatError("{0}{1}", 1, "beyond the 1 argument");
    ExpectFormatError("{2}", 2, "{2} is beyond the 2 arguments");
    ExpectFormatError("{0}", 0, "beyond the 0 arguments");
    // This index does not fit in 32 bits and must be refused rather than wrap round to some valid
    // argument.
    ExpectFormatError("{99999999999}", 1, "larger than");
    // This width would fit in a 32-bit int, so widths have a lower limit of their own. Without
    // one, a short pattern could request a huge run of padding.
    ExpectFormatError("{0,99999999}", 1, "larger than");
    // D and X apply to integers only, so a double or float argument throws instead of being
    // truncated.
    EXPECT_THROW(Format("{0:D}", 1.5), FormatError);
    EXPECT_THROW(Format("{0:X}", 1.5f), FormatError);
    EXPECT_THROW(Format("{0:Q}", 1), FormatError);
    EXPECT_THROW(Format("{0:C}", 1), FormatError);
    EXPECT_THROW(Format("{0:F1000}", 1), FormatError);
    // The quote opens a literal that is not closed before the pattern ends.
    EXPECT_THROW(Format("{0:0.0'}", 1), FormatError);
    // A colon in a custom TimeSpan format has to be escaped; "hh\\:mm\\:ss" is accepted in the
    // TimesAndDates test.
    EXPECT_THROW(Format("{0:hh:mm}", TimeSpan::FromHours(1)), FormatError);
    EXPECT_THROW(Format("{0:z}", DateTime()), FormatError);
    // FormatError is a std::runtime_error.
    EXPECT_THROW(Format("{"), std::runtime_error);
}

TEST(Format, ShortestFloatingPoint) {
    EXPECT_EQ(F("", 1.5), "1.5");
    EXPECT_EQ(F("", 0.1), "0.1");
    EXPECT_EQ(F("", 3.0), "3");
    EXPECT_EQ(F("", 0.1f), "0.1");
    // The digits are the fewest that identify the float. Widening to double first would expose
    // extra digits, about 0.3333333432674408.
    EXPECT_EQ(F("", 1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(F("", 1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(F("", 0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(F("", -2.5), "-2.5");
    // Negative zero loses its sign.
    EXPECT_EQ(F("", -0.0), "0");
    EXPECT_EQ(F("", 100.0), "100");
    EXPECT_EQ(F("", 123456789012345.0), "123456789012345");
    // A double switches to exponent form here, while the 15-digit value above is still written
    // out. At the small end the switch falls between 0.0001 and 0.00001.
    EXPECT_EQ(F("", 1e15), "1E+15");
    EXPECT_EQ(F("", 1.5e300), "1.5E+300");
    EXPECT_EQ(F("", 0.0001), "0.0001");
    EXPECT_EQ(F("", 0.00001), "1E-05");
    EXPECT_EQ(F("", 1234567.0f), "1234567");
    // 1e7f needs one significant digit and goes to exponent form. 16777216.0f has the same number
    // of integer digits but needs all eight of them, so it stays plain.
    EXPECT_EQ(F("", 1e7f), "1E+07");
    EXPECT_EQ(F("", 16777216.0f), "16777216");
    EXPECT_EQ(F("", std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(F("", std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(F("", -std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(F("", 1.5, Ru()), "1,5");
    EXPECT_EQ(F("R", 0.1), "0.1");
    // What is written reads back as the same number.
    for (double v :
         {0.1, 1.0 / 3.0, 2.0 / 3.0, 1e-300, 123.456, 9007199254740993.0, 5e-324, -1.7976931348623157e308}) {
        // The values include the smallest subnormal and the lowest finite double, where a lost
        // digit or a wrong exponent would show. The en-US point matters, because from_chars
        // ignores locales and would stop at a comma.
        const std::string text = F("", v);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, v) << text;
    }
}

TEST(Format, FixedAndNumberFormats) {
    // Ties round away from zero, so 2.25 becomes 2.3, and below 2.5 becomes 3 and -2.5 becomes -3.
    // Rounding ties to even would give 2.2, 2 and -2.
    EXPECT_EQ(F("f1", 2.25), "2.3");
    EXPECT_EQ(F("F1", 2.35), "2.4");
    // The nearest double to 1.005 lies slightly below it, so rounding the exact binary value would
    // give 1.00. The result 1.01 comes from rounding the shortest decimal digits; 0.45f below
    // depends on the same rule.
    EXPECT_EQ(F("F2", 1.005), "1.01");
    EXPECT_EQ(F("F1", 0.45f), "0.5");
    EXPECT_EQ(F("F0", 0.5), "1");
    EXPECT_EQ(F("F0", 1.5), "2");
    EXPECT_EQ(F("F0", 2.5), "3");
    EXPECT_EQ(F("F0", -2.5), "-3");
    EXPECT_EQ(F("F0", 0.49), "0");
    // The sign is dropped when no nonzero digit survives rounding, so "-0.00" does not appear.
    EXPECT_EQ(F("F2", -0.001), "0.00");
    EXPECT_EQ(F("F", 3.0), "3.00");
    EXPECT_EQ(F("F3", 1e-7), "0.000");
    EXPECT_EQ(F("F2", 9.999), "10.00");
    EXPECT_EQ(F("F2", 12), "12.00");
    EXPECT_EQ(F("F1", -7), "-7.0");
    EXPECT_EQ(F("F2", 1.5, Ru()), "1,50");
    // Places beyond the shortest digits are filled with zeros, not with the digits of the binary
    // value, which would start to show after the sixteenth place.
    EXPECT_EQ(F("F25", 0.1), "0.1000000000000000000000000");
    EXPECT_EQ(F("F0", 1e20), "100000000000000000000");
    EXPECT_EQ(F("N0", 1234567), "1,234,567");
    EXPECT_EQ(F("N", 1234567.891), "1,234,567.89");
    EXPECT_EQ(F("N1", -1234.56), "-1,234.6");
    EXPECT_EQ(F("N0", 999), "999");
    EXPECT_EQ(F("N0", 1000), "1,000");
    EXPECT_EQ(F("N0", 0.4), "0");
    // Russian groups are separated by a no-break space, U+00A0, so an ordinary space in the
    // expected text would not match.
    EXPECT_EQ(F("N0", 1234567, Ru()), "1\u00A0234\u00A0567");
    EXPECT_EQ(F("N2", 1234.5, Ru()), "1\u00A0234,50");
    EXPECT_EQ(F("N0", 1234567, Inv()), "1,234,567");
}

TEST(Format, IntegerFormats) {
    EXPECT_EQ(F("", 0), "0");
    EXPECT_EQ(F("", -42), "-42");
    // The minimum has no positive counterpart in int64, so its magnitude cannot be obtained by
    // negating it in the signed type.
    EXPECT_EQ(F("", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(F("", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(F("", std::uint8_t{200}), "200");
    EXPECT_EQ(F("", std::int8_t{-100}), "-100");
    EXPECT_EQ(F("", short{-7}), "-7");
    EXPECT_EQ(F("D3", 7), "007");
    // The precision counts digits only; the minus sign comes on top, giving four characters.
    EXPECT_EQ(F("D3", -7), "-007");
    EXPECT_EQ(F("D3", 0), "000");
    EXPECT_EQ(F("D", 12345), "12345");
    EXPECT_EQ(F("D2", 12345), "12345");
    EXPECT_EQ(F("d5", 42u), "00042");
    EXPECT_EQ(F("X", 255), "FF");
    EXPECT_EQ(F("x4", 255), "00ff");
    // Negative values appear in two's complement at the width of their own type: eight digits for
    // int, two for int8_t and sixteen for int64_t. Widening the argument before formatting would
    // change the result.
    EXPECT_EQ(F("X", -1), "FFFFFFFF");
    EXPECT_EQ(F("X", std::int8_t{-1}), "FF");
    EXPECT_EQ(F("X", std::int64_t{-1}), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(F("X2", 0), "00");
    EXPECT_EQ(F("G", 12345), "12345");
    // Five integer digits exceed a precision of 3, so G moves to exponent form. Its exponent has
    // at least two digits, whereas E below writes at least three.
    EXPECT_EQ(F("G3", 12345), "1.23E+04");
    EXPECT_EQ(F("G", 0.0001), "0.0001");
    EXPECT_EQ(F("G2", 0.000012345), "1.2E-05");
    EXPECT_EQ(F("g3", 1234.5), "1.23e+03");
    EXPECT_EQ(F("G4", 1.5), "1.5");
    EXPECT_EQ(F("E2", 12345.678), "1.23E+004");
    EXPECT_EQ(F("e", 12345.678), "1.234568e+004");
    EXPECT_EQ(F("E0", 0.5), "5E-001");
    EXPECT_EQ(F("E2", 0), "0.00E+000");
    // Rounding 9.99 to one decimal carries to 10.0, so the mantissa has to go back to 1.0 and the
    // exponent up by one.
    EXPECT_EQ(F("E1", -9.99), "-1.0E+001");
}

TEST(Format, PercentFormats) {
    EXPECT_EQ(F("P0", 0.25), "25%");
    EXPECT_EQ(F("P0", 0.25, Inv()), "25 %");
    EXPECT_EQ(F("P0", 0.25, Ru()), "25\u00A0%");
    EXPECT_EQ(F("P", 0.12345), "12.35%");
    EXPECT_EQ(F("P1", 0.12345, Ru()), "12,3\u00A0%");
    EXPECT_EQ(F("P0", -0.5), "-50%");
    EXPECT_EQ(F("P0", 1), "100%");
    EXPECT_EQ(F("P0", 12.5), "1,250%");
    // Scaling comes before rounding: 0.005 becomes 0.5 percent, and the tie goes away from zero to
    // 1.
    EXPECT_EQ(F("P0", 0.005), "1%");
    EXPECT_EQ(F("P0", 0.0), "0%");
}

TEST(Format, CustomNumericFormats) {
    EXPECT_EQ(F("0.00", 3), "3.00");
    EXPECT_EQ(F("0.00", 3.14159), "3.14");
    EXPECT_EQ(F("0.00", -3.14159), "-3.14");
    EXPECT_EQ(F("0.00", 3.14159, Ru()), "3,14");
    EXPECT_EQ(F("#,0", 1234567), "1,234,567");
    EXPECT_EQ(F("#,0", 0), "0");
    EXPECT_EQ(F("#,0", -1234), "-1,234");
    EXPECT_EQ(F("#,##0.00", 1234.5), "1,234.50");
    EXPECT_EQ(F("#,0", 1234567, Ru()), "1\u00A0234\u00A0567");
    EXPECT_EQ(F("00", 5), "05");
    EXPECT_EQ(F("00", 123), "123");
    EXPECT_EQ(F("00", 5.6), "06");
    EXPECT_EQ(F("000", -5), "-005");
    EXPECT_EQ(F("0", 2.5), "3");
    EXPECT_EQ(F("0", -0.4), "0");
    // A # writes a digit only where one is significant, so zero gives an empty string, and 0.5
    // under "#.##" has no leading zero.
    EXPECT_EQ(F("#", 0), "");
    EXPECT_EQ(F("#.##", 0), "");
    EXPECT_EQ(F("#.##", 0.5), ".5");
    EXPECT_EQ(F("#.##", 2.0), "2");
    EXPECT_EQ(F("0.#", 2.0), "2");
    EXPECT_EQ(F("0.#", 2.25), "2.3");
    EXPECT_EQ(F("0.0#", 2.0), "2.0");
    EXPECT_EQ(F("0.0#", 2.125), "2.13");
    EXPECT_EQ(F(".00", 12.5), "12.50");
    EXPECT_EQ(F("0.0%", 0.123), "12.3%");
    EXPECT_EQ(F("0%", 0.5), "50%");
    // Each comma directly before the point, or at the end of the integer part, divides by 1000.
    // Two commas turn 5000000 into 5, and one turns 1500 into 1.5.
    EXPECT_EQ(F("0,,", 5000000), "5");
    EXPECT_EQ(F("0,.0K", 1500), "1.5K");
    EXPECT_EQ(F("0.0,K", 1500), "1500.0K");  // a comma after the point neither groups nor scales
    EXPECT_EQ(F("0.00E+00", 12345), "1.23E+04");
    EXPECT_EQ(F("0.0e0", 0.00123), "1.2e-3");
    // With E- a sign is written only for negative exponents, while E+ writes it for positive ones
    // too.
    EXPECT_EQ(F("0.0E-0", 1234), "1.2E3");
    // Two integer placeholders put two digits before the point, so 1234 becomes 12.3 with exponent
    // 2 rather than 1.2 with exponent 3.
    EXPECT_EQ(F("00.0E+0", 1234), "12.3E+2");
    // The second section receives the magnitude and supplies its own sign notation, so no minus is
    // added inside the parentheses.
    EXPECT_EQ(F("0;(0);zero", -5), "(5)");
    EXPECT_EQ(F("0;(0);zero", 5), "5");
    EXPECT_EQ(F("0;(0);zero", 0), "zero");
    // An empty negative section falls back to the first one, with the minus sign put back: -1.25
    // rounds to -1.3.
    EXPECT_EQ(F("0.0;;nothing", -1.25), "-1.3");
    // Rounding to zero picks the zero section, or the first one.
    EXPECT_EQ(F("0.00;minus 0.00", -0.001), "0.00");
    // The section depends on the rounded value: -0.001 is negative, but two decimals reduce it to
    // zero, so the third section is used.
    EXPECT_EQ(F("0.00;minus 0.00;zero", -0.001), "zero");
    EXPECT_EQ(F("0.0;(0.0);zero", 0.01), "zero");
    EXPECT_EQ(F("0.0;(0.0)", -0.01), "0.0");
    EXPECT_EQ(F("+0;-0", 3), "+3");
    EXPECT_EQ(F("+0;-0", -3), "-3");
    EXPECT_EQ(F("x 0 'coins' \\# \"#\"", 5), "x 5 coins # #");
    // Digits fill the placeholders from the right, with the literals left in place. The LL suffix
    // marks a value too large for a 32-bit int.
    EXPECT_EQ(F("(###) ###-####", 5551234567LL), "(555) 123-4567");
    EXPECT_EQ(F("0 'м'", 12.7, Ru()), "13 м");
    EXPECT_EQ(F("0.00", 2.675f), "2.68");
    // Without a digit placeholder the pattern is plain text and the value does not appear.
    EXPECT_EQ(F("no digits", 5), "no digits");
}

TEST(Format, OtherKinds) {
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0:F2}", true), "True");
    EXPECT_EQ(Format("{0}", 'x'), "x");
    // A null C string formats as empty text instead of being read.
    const char* none = nullptr;
    EXPECT_EQ(Format("[{0}]", none), "[]");
    const std::string s = "string";
    const std::string_view sv = "view";
    EXPECT_EQ(Format("{0} {1} {2}", s, sv, std::string("temporary")), "string view temporary");
    char buffer[] = "mutable";
    EXPECT_EQ(Format("{0}", buffer), "mutable");
    EXPECT_EQ(Format("{0}", Color::Red), "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_EQ(Format("{0}", Color{0.5f, 0.25f, 0.125f, 0.0625f}), "RGBA(0.500, 0.250, 0.125, 0.063)");
    // The numeric format is applied to each component; without one, colors use three decimals and
    // vectors two.
    EXPECT_EQ(Format("{0:F1}", Color::Red), "RGBA(1.0, 0.0, 0.0, 1.0)");
    EXPECT_EQ(Format("{0}", Vector3(1, 2, 3)), "(1.00, 2.00, 3.00)");
    EXPECT_EQ(Format("{0}", Vector2(1.5f, -2)), "(1.50, -2.00)");
    EXPECT_EQ(Format("{0:F0}", Vector3(1.4f, 2.6f, -3)), "(1, 3, -3)");
    EXPECT_EQ(Format(Ru(), "{0}", Vector3(1.5f, 2, 3)), "(1.50, 2.00, 3.00)");  // always invariant
    EXPECT_EQ(Format("{0}", 1.25L), "1.25");
}

TEST(Format, TimesAndDates) {
    EXPECT_EQ(Format("{0}", TimeSpan::FromHours(25)), "1.01:00:00");
    EXPECT_EQ(Format("{0}", TimeSpan::FromSeconds(-90)), "-00:01:30");
    EXPECT_EQ(Format("{0:mm\\:ss}", TimeSpan::FromSeconds(90)), "01:30");
    // hh is the hours component, not the total, so 25 hours shows 01 and the whole day is dropped.
    EXPECT_EQ(Format("{0:hh\\:mm\\:ss}", TimeSpan::FromHours(25)), "01:00:00");
    EXPECT_EQ(Format(Ru(), "{0:g}", TimeSpan::FromSeconds(1.5)), "0:00:01,5");
    const DateTime t(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(Format(En(), "{0}", t), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(Format(Ru(), "{0}", t), "05.03.2024 14:07:09");
    EXPECT_EQ(Format(Inv(), "{0}", t), "03/05/2024 14:07:09");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", t), "2024-03-05");
    EXPECT_EQ(Format("{0:dd}.{0:MM}.{0:yyyy} {0:HH}:{0:mm}:{0:ss}", t), "05.03.2024 14:07:09");
    // No culture is passed, so this text holds only while the current culture writes dates and
    // times the en-US way.
    EXPECT_EQ(Format("{0:d}|{0:t}", t), "3/5/2024|2:07 PM");
    EXPECT_EQ(Format(Ru(), "{0:d}|{0:t}", t), "05.03.2024|14:07");
    EXPECT_EQ(Format("{0,12:d}", t), "    3/5/2024");
}

TEST(Format, UsesTheCurrentCulture) {
    {
        CurrentCulture ru(Ru());
        EXPECT_EQ(Format("{0}", 1.5), "1,5");
        EXPECT_EQ(Format("{0:N0}", 12345), "12\u00A0345");
        EXPECT_EQ(FormatValue(0.25, "P0"), "25\u00A0%");
        std::string out = "x=";
        // FormatTo appends, so the "x=" already in the string is kept.
        FormatTo(out, "{0:F1}", 2.0);
        EXPECT_EQ(out, "x=2,0");
    }
    EXPECT_EQ(Format("{0}", 1.5), "1.5");
    // An explicit culture takes precedence over the current one, which is back to its old value
    // after the inner scope.
    EXPECT_EQ(Format(Ru(), "{0}", 1.5), "1,5");
    std::string out;
    FormatTo(out, Ru(), "{0:F1}", 2.0);
    EXPECT_EQ(out, "2,0");
}

TEST(Format, FormatToReusesTheString) {
    std::string label;
    // The longest result is 43 characters, so 64 leaves room for each frame and the buffer has no
    // reason to move.
    label.reserve(64);
    const char* data = label.data();
    for (int frame = 0; frame < 100; ++frame) {
        label.clear();
        FormatTo(label, "Coins: {0,6:N0}  Time: {1:mm\\:ss}  Speed {2:F1} {3:P0}", frame * 1234,
                 TimeSpan::FromSeconds(frame), frame * 0.37, frame / 100.0);
        // An unchanged data pointer shows that clear() kept the capacity and FormatTo wrote into
        // the existing buffer.
        EXPECT_EQ(label.data(), data);
    }
    // Frame 99 is the last: 99 * 1234 = 122166, whose grouped form is seven characters and exceeds
    // width 6; 99 seconds is 01:39, and 36.63 rounds to 36.6.
    EXPECT_EQ(label, "Coins: 122,166  Time: 01:39  Speed 36.6 99%");
}

}  // namespace
}  // namespace Engine
