// Texts from data files, translations and saves reach these parsers and formatters: whatever they
// hold, the result is a value, false or a FormatError, never a crash (the sanitizer run checks).

#include <gtest/gtest.h>

#include "Engine/Values/Color.h"
#include "Engine/Values/DateTime.h"
#include "Engine/Values/Format.h"
#include "Engine/Values/Random.h"
#include "Engine/Values/TimeSpan.h"

namespace Engine {
namespace {

// Builds a text of 0 to maxLength bytes. Range leaves its upper bound out, which is why one is
// added for the length and why the plain alphabet size keeps the index inside. It picks single
// bytes, so the two- and three-byte characters in the alphabets can come out cut in half, giving
// malformed UTF-8 as well as odd syntax.
std::string RandomText(Random& r, std::string_view alphabet, int maxLength) {
    std::string s;
    const int length = r.Range(0, maxLength + 1);
    for (int i = 0; i < length; ++i)
        s.push_back(alphabet[r.Range(0, static_cast<int>(alphabet.size()))]);
    return s;
}

TEST(Robustness, FormatPatternsAndFormatStrings) {
    Random r(1);
    const std::string_view alphabet =
        "{}{}0123,-:;.#%Ee+\\'\"FfNnDdPpXxGgRrCcyMHhmsftz /\xD0\x90\xE2\x80\xB0 ";
    const DateTime date(2024, 3, 5, 14, 7, 9);
    int ok = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string pattern = RandomText(r, alphabet, 12);
        for (const Culture* c : {&Culture::Invariant(), &Culture::Get("en-US"), &Culture::Get("ru-RU")}) {
            try {
                Format(*c, pattern, 1234.5678, -42, date, TimeSpan::FromSeconds(-3723.5), Color::Red, 0.5f,
                       std::uint64_t{18446744073709551615ull}, "text");
                ++ok;
            } catch (const FormatError&) {
            }
        }
    }
    // Guards the loop itself: it makes 20000 x 3 = 60000 calls, and if almost all of them threw,
    // little formatting code would have run.
    EXPECT_GT(ok, 1000);
}

TEST(Robustness, ValueFormatStrings) {
    Random r(2);
    const std::string_view alphabet = "0#.,;%Ee+-\\'\"FfNnDdPpXxGgRrCc19 yMHhmsftzKg:/%";
    for (int i = 0; i < 20000; ++i) {
        const std::string format = RandomText(r, alphabet, 10);
        // Several of these sit at the ends of their ranges, where negating or scaling can
        // overflow: INT64_MIN, for one, has no positive counterpart in 64 bits.
        for (const FormatArg& arg :
             {FormatArg(-1e300), FormatArg(1e-300), FormatArg(0.0), FormatArg(-0.5f),
              FormatArg(std::int64_t{INT64_MIN}), FormatArg(7u), FormatArg(DateTime::MaxValue),
              FormatArg(DateTime::MinValue), FormatArg(TimeSpan::MinValue), FormatArg(Vector3(1, 2, 3))}) {
            try {
                FormatValue(arg, format, Culture::Get("ru-RU"));
            } catch (const FormatError&) {
            }
        }
    }
}

TEST(Robustness, Parsers) {
    Random r(3);
    const std::string_view alphabet = "0123456789:.-/ APMapm#FfGg,\xD0\xB3\xD0\x9C\t";
    for (int i = 0; i < 50000; ++i) {
        const std::string text = RandomText(r, alphabet, 24);
        TimeSpan t;
        if (TimeSpan::TryParse(text, t)) {
            TimeSpan back;
            // A text that parses must also survive the way back: "1:30" gives 90 minutes, which
            // prints as "01:30:00" and has to parse to the same span.
            ASSERT_TRUE(TimeSpan::TryParse(t.ToString(), back)) << text;
            ASSERT_EQ(back, t) << text;
        }
        DateTime d;
        for (const Culture* c : {&Culture::Invariant(), &Culture::Get("en-US"), &Culture::Get("ru-RU")}) {
            DateTime::TryParse(text, *c, d);
            try {
                // The random pattern may be malformed, so a FormatError is accepted from this
                // call. TryParse stands outside the try: an exception from it would fail the test.
                DateTime::TryParseExact(text, RandomText(r, "yMdHhmsft:/ '.-", 10), *c, d);
            } catch (const FormatError&) {
            }
        }
        Color color;
        ParseHtmlColor(text, color);
    }
}

}  // namespace
}  // namespace Engine
