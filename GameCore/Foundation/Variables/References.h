#pragma once
#include <string>

#include "Engine/Core/Transform.h"
#include "Engine/Values/Color.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "GameCore/Foundation/Variables/ColorVariable.h"
#include "GameCore/Foundation/Variables/FloatVariable.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/StringVariable.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "GameCore/Foundation/Variables/VariableReference.h"
#include "GameCore/Foundation/Variables/Vector3Variable.h"

namespace GameCore {

class BoolReference : public VariableReference<BoolVariable, bool> {
public:
    using VariableReference::VariableReference;
    operator bool() const { return Value(); }
};

/// Its arithmetic assigns the result to the reference and returns the new value.
class IntReference : public VariableReference<IntVariable, int> {
public:
    using VariableReference::VariableReference;
    operator int() const { return Value(); }
    void Increment() { SetValue(IntegerMath::Add(Value(), 1)); }
    void Decrement() { SetValue(IntegerMath::Subtract(Value(), 1)); }
    int operator+(int amount) { return Assign(IntegerMath::Add(Value(), amount)); }
    int operator-(int amount) { return Assign(IntegerMath::Subtract(Value(), amount)); }
    int operator*(int factor) { return Assign(IntegerMath::Multiply(Value(), factor)); }
    /// Truncates toward zero; throws std::domain_error for a zero divisor.
    int operator/(int divisor) { return Assign(IntegerMath::Divide(Value(), divisor)); }

private:
    int Assign(int result) {
        SetValue(result);
        return Value();
    }
};

/// Its arithmetic leaves the reference as it is.
class FloatReference : public VariableReference<FloatVariable, float> {
public:
    using VariableReference::VariableReference;
    operator float() const { return Value(); }
    float operator+(float amount) const { return Value() + amount; }
    float operator-(float amount) const { return Value() - amount; }
    float operator*(float factor) const { return Value() * factor; }
    float operator/(float divisor) const { return Value() / divisor; }
};

class StringReference : public VariableReference<StringVariable, std::string> {
public:
    using VariableReference::VariableReference;
    operator std::string() const { return Value(); }
    /// Appends to the reference and returns the new value.
    std::string operator+(const std::string& text) {
        SetValue(Value() + text);
        return Value();
    }
    /// A null text appends nothing.
    std::string operator+(const char* text) { return *this + std::string(text ? text : ""); }
};

class ColorReference : public VariableReference<ColorVariable, Engine::Color> {
public:
    using VariableReference::VariableReference;
    operator Engine::Color() const { return Value(); }
    /// "#RRGGBB", a colour name...; a text that is no colour writes transparent black.
    void Parse(const std::string& htmlString);
};

class Vector3Reference : public VariableReference<Vector3Variable, Engine::Vector3> {
public:
    using VariableReference::VariableReference;
    operator Engine::Vector3() const { return Value(); }
};

/// The pose accessors throw DeadReference while the value is no live transform.
class TransformReference : public VariableReference<TransformVariable, Engine::Ref<Engine::Transform>> {
public:
    using VariableReference::VariableReference;
    operator Engine::Transform*() const { return Value().Get(); }
    Engine::Vector3 Position() const { return Value()->Position(); }
    void SetPosition(Engine::Vector3 position) { Value()->SetPosition(position); }
    Engine::Quaternion Rotation() const { return Value()->Rotation(); }
    void SetRotation(Engine::Quaternion rotation) { Value()->SetRotation(rotation); }
};

}  // namespace GameCore

// Each reference reads as a constant, a "$path" link or the map of its fields.
template <>
struct Engine::Codec<GameCore::BoolReference> : GameCore::ReferenceCodec<GameCore::BoolReference> {};
template <>
struct Engine::Codec<GameCore::IntReference> : GameCore::ReferenceCodec<GameCore::IntReference> {};
template <>
struct Engine::Codec<GameCore::FloatReference> : GameCore::ReferenceCodec<GameCore::FloatReference> {};
template <>
struct Engine::Codec<GameCore::StringReference> : GameCore::ReferenceCodec<GameCore::StringReference> {};
template <>
struct Engine::Codec<GameCore::ColorReference> : GameCore::ReferenceCodec<GameCore::ColorReference> {};
template <>
struct Engine::Codec<GameCore::Vector3Reference> : GameCore::ReferenceCodec<GameCore::Vector3Reference> {};
template <>
struct Engine::Codec<GameCore::TransformReference> : GameCore::ReferenceCodec<GameCore::TransformReference> {
};
