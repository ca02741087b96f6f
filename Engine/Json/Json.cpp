/*
 * Builds, reads and compares JSON values in memory. The variant's active alternative is the
 * value's type, so each typed reader checks it first and throws a JsonError naming both types on a
 * mismatch. Array and object reads pass through Read, where null counts as empty; changes pass
 * through Build, which first turns null into a real container. Objects are plain lists of members
 * searched from the front, which keeps their order.
 */
#include "Engine/Json/Json.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace Engine {

std::string_view JsonTypeName(JsonType type) {
    switch (type) {
        case JsonType::Null:
            return "null";
        case JsonType::Bool:
            return "a bool";
        case JsonType::Integer:
            return "an integer";
        case JsonType::Float:
            return "a float";
        case JsonType::String:
            return "a string";
        case JsonType::Array:
            return "an array";
        case JsonType::Object:
            return "an object";
    }
    return "a value";
}

namespace {

[[noreturn]] void ThrowWrongType(std::string_view wanted, JsonType found) {
    throw JsonError("expected " + std::string(wanted) + ", found " + std::string(JsonTypeName(found)));
}

// Static, so the reference handed out for a missing member stays valid.
const Json& SharedNull() {
    static const Json null;
    return null;
}

}  // namespace

Json::Json(float value) : _value(static_cast<double>(value)) {
    char text[32];
    double shortest = 0;
    // For 0.1f the text is "0.1", which reads back as the double 0.1 instead of 0.10000000149.
    // to_chars writes no terminator, so its end pointer bounds the read.
    std::from_chars(text, std::to_chars(text, text + sizeof text, value).ptr, shortest);
    // Rounding twice, text to double to float, misses for a few floats; those keep their exact value.
    if (static_cast<float>(shortest) == value) {
        _value = shortest;
    }
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array;
    array._value = std::vector<Json>(items);
    return array;
}

Json Json::Object() {
    Json object;
    object._value = std::vector<JsonMember>();
    return object;
}

Json Json::Object(std::initializer_list<JsonMember> members) {
    Json object = Object();
    for (const JsonMember& member : members) {
        // Set replaces in place, so a repeated key keeps its first position: a:1, b:2, a:3 becomes
        // a:3, b:2.
        object.Set(member.key, member.value);
    }
    return object;
}

bool Json::AsBool() const {
    if (!IsBool()) {
        ThrowWrongType("a bool", Type());
    }
    return std::get<bool>(_value);
}

std::int64_t Json::AsInt() const {
    if (!IsInteger()) {
        ThrowWrongType("an integer", Type());
    }
    return std::get<std::int64_t>(_value);
}

double Json::AsFloat() const {
    if (IsInteger()) {
        // Integers beyond 2^53 in size may be rounded here.
        return static_cast<double>(std::get<std::int64_t>(_value));
    }
    if (!IsFloat()) {
        ThrowWrongType("a number", Type());
    }
    return std::get<double>(_value);
}

const std::string& Json::AsString() const {
    if (!IsString()) {
        ThrowWrongType("a string", Type());
    }
    return std::get<std::string>(_value);
}

template <class Container>
const Container& Json::Read(JsonType type) const {
    // One empty container per type, shared by all null values, so it must never be written to.
    static const Container none;
    if (IsNull()) {
        return none;
    }
    if (Type() != type) {
        ThrowWrongType(JsonTypeName(type), Type());
    }
    return std::get<Container>(_value);
}

template <class Container>
Container& Json::Build(JsonType type) {
    // Has to come before Read: a null value would otherwise yield the shared empty container, and
    // the cast would let callers change it for everyone. After this step the cast reaches only
    // this value's own storage.
    if (IsNull()) {
        _value = Container();
    }
    return const_cast<Container&>(Read<Container>(type));
}

const std::vector<Json>& Json::Items() const {
    return Read<std::vector<Json>>(JsonType::Array);
}

const std::vector<JsonMember>& Json::Members() const {
    return Read<std::vector<JsonMember>>(JsonType::Object);
}

std::vector<JsonMember>& Json::MutableMembers() {
    return Build<std::vector<JsonMember>>(JsonType::Object);
}

std::size_t Json::Size() const {
    // Null takes the array path and gives 0; a scalar throws there.
    return IsObject() ? Members().size() : Items().size();
}

const Json& Json::At(std::size_t index) const {
    const std::vector<Json>& items = Items();
    if (index >= items.size()) {
        throw JsonError("index " + std::to_string(index) + " is outside an array of " +
                        std::to_string(items.size()));
    }
    return items[index];
}

Json& Json::At(std::size_t index) {
    // Unlike Push, this does not build: null reads as an empty array, so any index throws.
    const Json& item = std::as_const(*this).At(index);
    return const_cast<Json&>(item);
}

const Json* Json::Find(std::string_view key) const {
    const std::vector<JsonMember>& members = Members();
    auto found = std::find_if(members.begin(), members.end(),
                              [&](const JsonMember& member) { return member.key == key; });
    // The pointer leads into the member list, so adding a member may leave it dangling.
    return found == members.end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : SharedNull();
}

Json& Json::operator[](std::string_view key) {
    // Comes first so that null becomes an object and other types throw before the search. The
    // reference returned below lasts only until another member is added, as growth may move them
    // all.
    std::vector<JsonMember>& members = MutableMembers();
    if (Json* found = Find(key)) {
        return *found;
    }
    return members.emplace_back(JsonMember{std::string(key), Json()}).value;
}

Json& Json::Push(Json item) {
    // The item is taken by value, so pushing one of the array's own elements works even when the
    // array has to grow.
    Build<std::vector<Json>>(JsonType::Array).push_back(std::move(item));
    return *this;
}

Json& Json::Set(std::string_view key, Json value) {
    (*this)[key] = std::move(value);
    return *this;
}

bool Json::operator==(const Json& other) const {
    // Types and member order count: 1 differs from 1.0, and {a, b} from {b, a}. A NaN is not equal
    // even to itself.
    return _value == other._value;
}

}  // namespace Engine
