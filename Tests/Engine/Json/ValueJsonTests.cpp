/*
 * Checks ToJson and FromJson for vectors, quaternions and colours. Writing gives an object with
 * one member per component in a fixed order. Reading finds members by name, reports success as a
 * bool and is all or nothing: either each component is there and fits, or the output keeps its old
 * value.
 */
#include "Engine/Json/ValueJson.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::FromJson;
using Engine::Json;
using Engine::Quaternion;
using Engine::ToJson;
using Engine::Vector2;
using Engine::Vector3;

TEST(ValueJson, WritesMembersInOrderAndReadsThemBack) {
    Vector2 v2(0.5f, -2.0f);
    Vector3 v3(1.0f, 2.5f, -0.1f);
    Quaternion q;
    q.x = 0.1f;
    q.y = 0.2f;
    q.z = 0.3f;
    q.w = 0.9f;
    Color color{1.0f, 0.5f, 0.25f, 0.75f};
    // The components are written as floats, so -0.1f below gives -0.1 and not the long digits of
    // its double. Whole numbers keep their ".0".
    EXPECT_EQ(ToJson(v2).Dump(), R"({"x":0.5,"y":-2.0})");
    EXPECT_EQ(ToJson(v3).Dump(), R"({"x":1.0,"y":2.5,"z":-0.1})");
    EXPECT_EQ(ToJson(q).Dump(), R"({"x":0.1,"y":0.2,"z":0.3,"w":0.9})");
    EXPECT_EQ(ToJson(color).Dump(), R"({"r":1.0,"g":0.5,"b":0.25,"a":0.75})");

    Vector2 v2Back;
    Vector3 v3Back;
    Quaternion qBack;
    Color colorBack;
    // Goes through text and not straight from value to value, so rounding in the writer or parser
    // would show as well.
    ASSERT_TRUE(FromJson(Json::Parse(ToJson(v2).Dump()), v2Back));
    ASSERT_TRUE(FromJson(Json::Parse(ToJson(v3).Dump()), v3Back));
    ASSERT_TRUE(FromJson(Json::Parse(ToJson(q).Dump()), qBack));
    ASSERT_TRUE(FromJson(Json::Parse(ToJson(color).Dump()), colorBack));
    EXPECT_EQ(v2Back, v2);
    EXPECT_EQ(v3Back, v3);
    EXPECT_EQ(qBack, q);
    EXPECT_EQ(colorBack.r, color.r);
    EXPECT_EQ(colorBack.g, color.g);
    EXPECT_EQ(colorBack.b, color.b);
    EXPECT_EQ(colorBack.a, color.a);
}

TEST(ValueJson, IntegersReadAsFloats) {
    Vector3 v;
    // The members stand in reverse order here, so reading by position would give (3, 2, 1).
    ASSERT_TRUE(FromJson(Json::Parse(R"({"z": 3, "y": 2, "x": 1})"), v));
    EXPECT_EQ(v, Vector3(1, 2, 3));
}

TEST(ValueJson, AnIncompleteValueLeavesTheOutputAlone) {
    // In order: a missing member, a string, a null, a number that fits a double but not a float
    // (whose largest is about 3.4e38), an array, and a bare number.
    const char* texts[] = {
        R"({"x": 1, "y": 2})",
        R"({"x": 1, "y": "2", "z": 3})",
        R"({"x": 1, "y": null, "z": 3})",
        R"({"x": 1, "y": 2, "z": 1e39})",
        R"([1, 2, 3])",
        R"(3)",
    };
    for (const char* text : texts) {
        // Several of the texts have a good x. Writing components as they are read would leave (1,
        // 8, 9), so they must all be checked before the output is touched.
        Vector3 v(7, 8, 9);
        EXPECT_FALSE(FromJson(Json::Parse(text), v)) << text;
        EXPECT_EQ(v, Vector3(7, 8, 9)) << text;
    }
    Color color{0.1f, 0.2f, 0.3f, 0.4f};
    // Alpha has no default when reading: a colour without it is incomplete.
    EXPECT_FALSE(FromJson(Json::Parse(R"({"r": 1, "g": 1, "b": 1})"), color));
    EXPECT_EQ(color.a, 0.4f);
}

}  // namespace
