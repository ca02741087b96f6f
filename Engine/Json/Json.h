#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

/// Bad JSON text, or a value read as a type it does not have.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class JsonType { Null, Bool, Integer, Float, String, Array, Object };

/// For messages: "null", "a bool", "an integer", ...
std::string_view JsonTypeName(JsonType type);

struct JsonMember;

/// A JSON value. Integers and floats are kept apart, so that what was written as 1 reads back as an
/// integer and 1.0 as a float. Object members keep the order they were added or read in.
/// Text is read and written in one form whatever the process locale.
class Json {
public:
    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _value(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Json(T value)
        : _value(CheckedInteger(value)) {}
    /// Kept as the double nearest to the shortest text that reads back as this float, so that it is
    /// written as 0.1 rather than 0.100000001.
    Json(float value);
    Json(double value) : _value(value) {}
    /// A null pointer gives null.
    Json(const char* value) {
        if (value != nullptr) {
            _value = std::string(value);
        }
    }
    Json(std::string_view value) : _value(std::string(value)) {}
    Json(std::string value) : _value(std::move(value)) {}

    static Json Array(std::initializer_list<Json> items = {});
    /// A key given twice keeps the later value.
    static Json Object(std::initializer_list<JsonMember> members);
    static Json Object();

    /// Throws JsonError with the line and column of the fault, also for nesting deeper than 256.
    static Json Parse(std::string_view text);
    /// On one line when `indent` is negative. Throws JsonError for NaN, infinity or bad UTF-8.
    std::string Dump(int indent = -1) const;

    JsonType Type() const { return static_cast<JsonType>(_value.index()); }
    bool IsNull() const { return Type() == JsonType::Null; }
    bool IsBool() const { return Type() == JsonType::Bool; }
    bool IsInteger() const { return Type() == JsonType::Integer; }
    bool IsFloat() const { return Type() == JsonType::Float; }
    bool IsNumber() const { return IsInteger() || IsFloat(); }
    bool IsString() const { return Type() == JsonType::String; }
    bool IsArray() const { return Type() == JsonType::Array; }
    bool IsObject() const { return Type() == JsonType::Object; }

    // These throw JsonError on another type. AsFloat takes integers too.
    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsFloat() const;
    const std::string& AsString() const;

    // Reading null as an array or an object finds it empty; other types throw JsonError.
    const std::vector<Json>& Items() const;
    const std::vector<JsonMember>& Members() const;
    std::size_t Size() const;
    const Json& At(std::size_t index) const;
    const Json& operator[](std::size_t index) const { return At(index); }
    /// A missing member reads as null.
    const Json& operator[](std::string_view key) const;
    const Json* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    Json& At(std::size_t index);
    Json& operator[](std::size_t index) { return At(index); }
    Json* Find(std::string_view key);

    // Building: null turns into an array or an object on first use; other types throw JsonError.
    /// Adds a null member when the key is missing.
    Json& operator[](std::string_view key);
    Json& Push(Json item);
    /// Replaces the member of that key, or adds it at the end.
    Json& Set(std::string_view key, Json value);

    bool operator==(const Json& other) const;

private:
    friend class JsonReader;

    template <std::integral T>
    static std::int64_t CheckedInteger(T value) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > static_cast<T>(std::numeric_limits<std::int64_t>::max())) {
                throw JsonError("integer " + std::to_string(value) + " is too large");
            }
        }
        return static_cast<std::int64_t>(value);
    }

    // The array or object behind the accessors; `type` is the one that goes with `Container`.
    template <class Container>
    const Container& Read(JsonType type) const;
    template <class Container>
    Container& Build(JsonType type);
    std::vector<JsonMember>& MutableMembers();

    // In the order of JsonType.
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>,
                 std::vector<JsonMember>>
        _value;
};

struct JsonMember {
    std::string key;
    Json value;

    bool operator==(const JsonMember&) const = default;
};

}  // namespace Engine
