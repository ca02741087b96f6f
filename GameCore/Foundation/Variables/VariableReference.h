#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Data/Codec.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/VariablePayload.h"

namespace GameCore {

/// A field that holds either a constant (`UseConstant`, the default) or a link to a variable asset.
/// `Value` reads and writes whichever is in use, choosing anew each time. In data it is written as
/// the constant (`_interval: 0.5`), as the link (`_interval: $Data/Wallet/Coins`) or as the map of
/// its fields.
template <class TVariable, class TValue>
class VariableReference {
public:
    using Payload = PayloadOf<TValue>;

    explicit VariableReference(TValue constant = TValue{}) : ConstantValue(std::move(constant)) {}

    /// Describes the fields for each concrete reference R.
    template <class R>
    static void Describe(Engine::Type<R>& type) {
        type.Field("UseConstant", &VariableReference::UseConstant)
            .Field("ConstantValue", &VariableReference::ConstantValue)
            .Field("Variable", &VariableReference::Variable)
            .Field("_onValueChanged", &VariableReference::_onValueChanged);
    }

    TValue Value() const {
        if (UseConstant || !Variable) return ConstantValue;
        return Variable->Value();
    }
    /// Writes the linked variable in full (notifying, saving) or else the constant.
    void SetValue(TValue value) {
        if (!UseConstant && Variable) {
            Variable->SetValue(std::move(value));
        } else {
            ConstantValue = std::move(value);
        }
    }

    // Handlers of the reference's own change event, which is not the variable's. Nothing raises it.
    template <class T>
    void AddOnValueChanged(T* owner, void (T::*method)(Payload)) {
        _onValueChanged.AddListener(owner, method);
    }
    template <class T>
    void RemoveOnValueChanged(T* owner, void (T::*method)(Payload)) {
        _onValueChanged.RemoveListener(owner, method);
    }

    bool UseConstant = true;
    TValue ConstantValue;
    Engine::Ref<TVariable> Variable;

protected:
    WiredEventOf<TValue> _onValueChanged;
};

/// Reads a reference from a constant, a "$path" link or the map of its fields. Each concrete
/// reference names it as its codec (see References.h).
template <class R>
struct ReferenceCodec {
    static std::string Name() { return Engine::Detail::DescribedName(typeid(R)); }

    static void Read(const Engine::DataNode& node, R& value, Engine::LoadContext& context) {
        if (node.IsNull()) return;
        if (node.IsMap()) {
            Engine::Detail::ReadDescribed(typeid(R), node, &value, context);
        } else if (node.IsScalar() && !node.Quoted() && node.Text().starts_with('$')) {
            value.UseConstant = false;
            Engine::CodecFor<decltype(value.Variable)>().read(node, &value.Variable, context);
        } else {
            value.UseConstant = true;
            Engine::CodecFor<decltype(value.ConstantValue)>().read(node, &value.ConstantValue, context);
        }
    }

    /// The short constant form when it reads back the same, else the map of fields.
    static void Write(const R& value, Engine::DataNode& node) {
        R plain(value.ConstantValue);
        Engine::DataNode full;
        Engine::Detail::WriteDescribed(typeid(R), &value, full);
        Engine::DataNode expected;
        Engine::Detail::WriteDescribed(typeid(R), &plain, expected);
        if (full.ToYaml() == expected.ToYaml()) {
            Engine::CodecFor<decltype(value.ConstantValue)>().write(&value.ConstantValue, node);
        } else {
            node = std::move(full);
        }
    }

    static void Remap(R& value, const Engine::RefRemap& remap) {
        Engine::Detail::RemapDescribed(typeid(R), &value, remap);
    }
};

}  // namespace GameCore
