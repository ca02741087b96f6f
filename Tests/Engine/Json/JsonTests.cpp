/*
 * Checks the Json value type from both sides: text to value and back, and values built in code.
 * Most tests compare whole texts, since these also show member order, spacing and the kind of a
 * number. Failures are expected as JsonError, from the parser with a line and column. The last
 * tests turn to floats, which must survive writing and reading bit for bit, and to locales, which
 * must not change the text.
 */
#include "Engine/Json/Json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

namespace {

using Engine::Json;
using Engine::JsonError;
using Engine::JsonType;

TEST(Json, CompactTextReadsAndWritesBackTheSame) {
    const char* texts[] = {
        "null",
        "true",
        "[false,0,-12,9223372036854775807,-9223372036854775808]",
        "[1.0,-0.0,0.1,2.5e-07,1e+300,5e-324,1.7976931348623157e+308]",
        R"(["",  "quote\" backslash\\ newline\n tab\t nul\u0000 bell\u0007", "Ωmega 🦙 ключ"])",
        "[[],{},[[[]]]]",
        R"({"z":1,"a":{"m":[true,null],"b":"x"},"":2})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Json json = Json::Parse(text);
        std::string compact = json.Dump();
        EXPECT_EQ(Json::Parse(compact), json);
        EXPECT_EQ(Json::Parse(json.Dump(4)), json);
        // The text with the strings has two spaces after a comma, which the writer would not put
        // back, so it is compared by value alone. For the others the exact text matters: -0.0
        // equals 0.0 as a value, and only the text shows a lost sign.
        if (std::string_view(text).find("  ") == std::string_view::npos) {
            EXPECT_EQ(compact, text);
        }
    }
}

TEST(Json, IndentedTextPutsAMemberALine) {
    Json json = Json::Parse(R"({"name":"Lama","sizes":[1,2.5],"empty":{},"none":[]})");
    // Empty objects and arrays stay on their member's line and are not opened up.
    EXPECT_EQ(json.Dump(2),
              "{\n"
              "  \"name\": \"Lama\",\n"
              "  \"sizes\": [\n"
              "    1,\n"
              "    2.5\n"
              "  ],\n"
              "  \"empty\": {},\n"
              "  \"none\": []\n"
              "}");
}

TEST(Json, AccessorsCheckTheType) {
    const Json json = Json::Parse(R"({"i": 3, "f": 2.5, "s": "x", "b": true, "n": null, "a": [10, 20]})");
    EXPECT_EQ(json["i"].AsInt(), 3);
    // Reading widens in one direction: an integer serves as a float, but 2.5 as an integer throws
    // below.
    EXPECT_EQ(json["i"].AsFloat(), 3.0);
    EXPECT_EQ(json["f"].AsFloat(), 2.5);
    EXPECT_EQ(json["s"].AsString(), "x");
    EXPECT_TRUE(json["b"].AsBool());
    EXPECT_TRUE(json["n"].IsNull());
    EXPECT_EQ(json["a"][1].AsInt(), 20);
    EXPECT_EQ(json.Size(), 6u);
    EXPECT_EQ(json["a"].Size(), 2u);

    EXPECT_THROW(json["f"].AsInt(), JsonError);
    EXPECT_THROW(json["i"].AsString(), JsonError);
    EXPECT_THROW(json["s"].AsFloat(), JsonError);
    EXPECT_THROW(json["n"].AsBool(), JsonError);
    EXPECT_THROW(json["a"].At(2), JsonError);
    EXPECT_THROW(json["i"]["key"], JsonError);
    EXPECT_THROW(json["s"].Items(), JsonError);

    // A missing key reads as null, and a key looked up in null is null again, so a chain of
    // lookups needs no checks. A key looked up in a number throws, as above.
    EXPECT_TRUE(json["missing"].IsNull());
    EXPECT_TRUE(json["missing"]["deeper"].IsNull());
    // This comes after the lookups above and shows that they added no member.
    EXPECT_EQ(json.Find("missing"), nullptr);
    EXPECT_TRUE(json.Contains("n"));
    EXPECT_FALSE(json.Contains("N"));

    std::string keys;
    for (const Engine::JsonMember& member : json.Members()) {
        keys += member.key;
    }
    EXPECT_EQ(keys, "ifsbna");
    std::int64_t sum = 0;
    for (const Json& item : json["a"].Items()) {
        sum += item.AsInt();
    }
    EXPECT_EQ(sum, 30);
}

TEST(Json, BuildersKeepTheOrderOfMembers) {
    // A repeated key keeps its first place and takes the last value, so "b" stays in front with 3.
    // The parser is stricter and refuses a key that is there twice.
    Json object = Json::Object({{"b", 1}, {"a", "two"}, {"b", 3}});
    object.Set("c", Json::Array({1.5, nullptr, true})).Set("a", 4);
    // On a value that can change, a subscript with a new key adds the member, and the first Push
    // makes it an array.
    object["d"].Push(5).Push(Json::Object());
    EXPECT_EQ(object.Dump(), R"({"b":3,"a":4,"c":[1.5,null,true],"d":[5,{}]})");

    Json integer = 7;
    EXPECT_THROW(integer.Push(1), JsonError);
    EXPECT_THROW(integer["key"], JsonError);
    // Beyond the range of a signed 64-bit integer the constructor throws and does not wrap to a
    // negative number.
    EXPECT_THROW(Json(std::numeric_limits<std::uint64_t>::max()), JsonError);
    EXPECT_EQ(Json(std::uint64_t{42}).AsInt(), 42);
}

TEST(Json, BadTextIsReportedWithLineAndColumn) {
    struct BadText {
        std::string_view text;
        // A part of the error's text; the check looks for it anywhere in what().
        std::string_view message;
    };
    // Columns start at 1 and count characters, not bytes: in the text with the Cyrillic key, x is
    // at column 10, although it is the 14th byte. Text that ends too soon is reported one past its
    // last character, so the seven characters of "[1, tru" give column 8. In "[01]" the 0 is a
    // whole number by itself, and the error is the 1 after it.
    const BadText cases[] = {
        {"", "line 1, column 1: unexpected end of text"},
        {"{\"a\": 1,\n  \"b\": }", "line 2, column 8: expected a value"},
        {"{\"coins\": 5, \"na", "line 1, column 17: unexpected end of text"},
        {"[1, tru", "line 1, column 8: unexpected end of text"},
        {"[1] x", "line 1, column 5: unexpected text after the value"},
        {"[01]", "line 1, column 3: expected ',' or ']'"},
        {"{\"a\" 1}", "line 1, column 6: expected ':'"},
        {"{a: 1}", "line 1, column 2: expected a key in quotes"},
        {"{\"a\": 1, \"a\": 2}", "line 1, column 10: the key \"a\" is there twice"},
        {"[NaN]", "line 1, column 2: expected a value"},
        {"[1e999]", "line 1, column 2: number out of range"},
        {"[1.]", "line 1, column 4: bad number"},
        {"\"\xff\"", "line 1, column 2: bad UTF-8"},
        {"\"\xed\xa0\x80\"", "line 1, column 2: bad UTF-8"},
        {"\"a\tb\"", "line 1, column 3: control character in a string"},
        {R"("\x")", "line 1, column 2: bad escape"},
        {R"("\u12G4")", R"(line 1, column 2: bad \u escape)"},
        {R"("\ud800x")", "line 1, column 2: unpaired surrogate"},
        {"{\"ключ\": x}", "line 1, column 10: expected a value"},
        {"\r\n\r\n  [", "line 3, column 4: unexpected end of text"},
    };
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Json::Parse(c.text);
            // Unlike FAIL, this does not return, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const JsonError& error) {
            EXPECT_NE(std::string_view(error.what()).find(c.message), std::string_view::npos) << error.what();
        }
    }
}

TEST(Json, NestingIsLimitedTo256) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(Json::Parse(nested(256)).Dump(), nested(256));
    EXPECT_THROW(Json::Parse(nested(257)), JsonError);
    try {
        // The limit has to stop the parser at the 257th bracket. If it were checked after going
        // down, a text like this could use up the stack.
        Json::Parse(std::string(1'000'000, '['));
        ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
        EXPECT_NE(std::string(error.what()).find("column 257: nesting deeper than 256"), std::string::npos)
            << error.what();
    }
}

TEST(Json, NumbersKeepTheirKind) {
    EXPECT_EQ(Json::Parse("1").Type(), JsonType::Integer);
    EXPECT_EQ(Json::Parse("1.0").Type(), JsonType::Float);
    EXPECT_EQ(Json::Parse("1e2").Type(), JsonType::Float);
    // As an integer the 0 has no sign. A text that needs to keep it has to say -0.0.
    EXPECT_EQ(Json::Parse("-0").Type(), JsonType::Integer);
    // Past the range of an integer, a whole number still reads, as a float.
    EXPECT_EQ(Json::Parse("18446744073709551616").AsFloat(), 18446744073709551616.0);
}

TEST(Json, FloatsAreWrittenShortestAndAlwaysAsFloats) {
    struct FloatText {
        // Built from a double or a float, and the difference matters: as a float, a third needs
        // the eight digits 0.33333334, while a double would need more.
        Json value;
        std::string_view text;
    };
    const FloatText cases[] = {
        {1.0, "1.0"},
        {-3.0, "-3.0"},
        {0.1, "0.1"},
        {1e21, "1e+21"},
        {1e-7, "1e-07"},
        {0.1f, "0.1"},
        {1.0f / 3, "0.33333334"},
        {16777216.0f, "16777216.0"},
        {3.4028235e38f, "3.4028235e+38"},
        {1.4e-45f, "1e-45"},
    };
    for (const FloatText& c : cases) {
        EXPECT_EQ(c.value.Dump(), c.text);
        // Widened to a double, 0.1f is 0.10000000149011612, yet the value made from it must equal
        // the one read from "0.1".
        EXPECT_EQ(Json::Parse(c.text), c.value) << c.text;
    }
    // JSON has no way to write NaN or infinity, so these throw and no text is made that a parser
    // would refuse.
    EXPECT_THROW(Json(std::numeric_limits<double>::quiet_NaN()).Dump(), JsonError);
    EXPECT_THROW(Json(std::numeric_limits<float>::infinity()).Dump(), JsonError);
}

TEST(Json, FloatsReadBackAsTheSameFloat) {
    // 7.038531e-26 is the float whose shortest text reads as a double that rounds to another float.
    for (float value :
         {0.1f, 1.0f / 3, 2.7182817f, 7.038531e-26f, -7.038531e-26f, 1e-38f, 9.999999e37f, -0.0f}) {
        // Reading goes from text to double to float and so rounds twice. The writer has to choose
        // digits that survive both.
        float back = static_cast<float>(Json::Parse(Json(value).Dump()).AsFloat());
        EXPECT_EQ(back, value);
        // -0.0f == 0.0f is true, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
}

/// A decimal comma and grouping dots, as German has them.
class CommaNumbers : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3, not the digit: groups of three, so a stream under this locale
    // writes 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

/// Switches both the C++ and the C locale to ones with a decimal comma for the scope, the C one only
/// where the system has such a locale.
class CommaLocale {
public:
    // The new locale owns the facet and deletes it with its last copy. std::locale::global returns
    // the locale it replaces, and setlocale with a null name only asks for the current one, so
    // both old settings are stored before the loop changes the C locale.
    CommaLocale()
        : _cpp(std::locale::global(std::locale(std::locale::classic(), new CommaNumbers))),
          _c(std::setlocale(LC_ALL, nullptr)) {
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8", "nl_NL.UTF-8"}) {
            // A locale that can be set is not enough; its decimal point has to be a comma for the
            // test to mean anything.
            if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
                _cHasComma = true;
                return;
            }
        }
        // The loop may have set a locale without a comma on its last tries, so the C locale goes
        // back to what it was.
        std::setlocale(LC_ALL, _c.c_str());
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, _c.c_str());
        std::locale::global(_cpp);
    }

    bool CHasComma() const { return _cHasComma; }

private:
    std::locale _cpp;
    // A copy, because later calls to setlocale may overwrite the string it returned.
    std::string _c;
    bool _cHasComma = false;
};

TEST(Json, NumbersAreTheSameInEveryLocale) {
    // Has to live until the end of the test; its destructor puts both locales back for the tests
    // that follow.
    CommaLocale comma;
    EXPECT_EQ(Json::Array({1.5, 1234567, 0.25f, 1e-7}).Dump(), "[1.5,1234567,0.25,1e-07]");
    Json read = Json::Parse("[1.5, 1234567, 2e3]");
    EXPECT_EQ(read[0].AsFloat(), 1.5);
    EXPECT_EQ(read[1].AsInt(), 1234567);
    EXPECT_EQ(read[2].AsFloat(), 2000.0);
    // The skip stands last, so the checks above have already run, and it reports only that the C
    // locale was not covered.
    if (!comma.CHasComma()) {
        GTEST_SKIP() << "no system locale with a decimal comma; checked under the C++ locale only";
    }
}

}  // namespace
