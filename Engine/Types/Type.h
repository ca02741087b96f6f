/*
 * Lets code that knows only names and void pointers reach a class's fields and methods. Type<T>
 * turns each field into a codec with an address function, and each method into a call on an array
 * of argument pointers, and stores both in the TypeInfo it refers to. That entry must outlive the
 * builder, while the stored functions do not need the builder. Base comes before the class's own
 * members, so that these can replace inherited ones.
 */
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Data/Codec.h"
#include "Engine/Types/TypeTable.h"

namespace Engine {

/// The builder a class's Describe fills: its serialised fields and the operations data may call.
///
///     type.Field("_money", &Spring::_money).Operation("OnPlayerEnter", &Spring::OnPlayerEnter);
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}
    TypeInfo& Info() { return _info; }

    /// Takes over the fields and operations of a described base, which must be registered first.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T>);
        const TypeInfo* base = TypeTable::Find(typeid(B));
        if (!base) throw std::logic_error("base type of " + _info.name + " is not registered yet");
        _info.base = base;
        // Copies what the base has at this moment; members added to it later do not appear here.
        for (const FieldInfo& field : base->fields) {
            _info.fields.push_back(
                {field.name, field.codec, [a = field.address](void* self) { return a(Up<B>(self)); }});
        }
        for (const OperationInfo& op : base->operations) {
            OperationInfo copy = op;
            copy.invoke = [f = op.invoke](void* self, void* const* args) { f(Up<B>(self), args); };
            // Plain operations have no reader, and wrapping an empty one would make it look
            // readable and then throw when called.
            if (op.read) copy.read = [r = op.read](void* self) { return r(Up<B>(self)); };
            _info.operations.push_back(std::move(copy));
        }
        return *this;
    }

    template <class F, class C>
    Type& Field(const char* name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        // The name alone decides, so a field hides an inherited one even when their types differ.
        Replace(_info.fields, name);
        _info.fields.push_back({name, &CodecFor<F>(),
                                [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }});
        return *this;
    }

    template <class R, class C, class... P>
    Type& Operation(const char* name, R (C::*method)(P...)) {
        // Arguments reach the method as lvalues and its return value is dropped. A const
        // std::string& parameter is held as a std::string.
        return AddOperation<C, P...>(
            name, [method](C* self, std::decay_t<P>&... args) { (self->*method)(args...); });
    }
    template <class R, class C, class... P>
    Type& Operation(const char* name, R (C::*method)(P...) const) {
        return AddOperation<C, P...>(
            name, [method](C* self, std::decay_t<P>&... args) { (self->*method)(args...); });
    }

    /// A property: `Value()` and `SetValue(v)`. Wiring writes it by its name. The getter may be
    /// non-const, for a value that loads on its first read.
    template <class Getter, class S, class D, class V>
    requires std::is_member_function_pointer_v<Getter> Type& Property(const char* name, Getter getter,
                                                                      S (D::*setter)(V)) {
        Operation(name, setter);
        // Operation appends its entry even when it has replaced an older one, so the last entry is
        // this setter.
        _info.operations.back().isProperty = true;
        _info.operations.back().read = Reader(getter);
        return *this;
    }
    /// A read-only property.
    template <class Getter>
    requires std::is_member_function_pointer_v<Getter> Type& Property(const char* name, Getter getter) {
        OperationInfo op;
        op.name = name;
        op.isProperty = true;
        op.read = Reader(getter);
        _info.operations.push_back(std::move(op));
        return *this;
    }

private:
    template <class Getter>
    static std::function<Box(void*)> Reader(Getter getter) {
        return [getter](void* self) -> Box {
            using G = std::decay_t<std::invoke_result_t<Getter, T*>>;
            // The result is copied even when the getter returns a reference, so the box stays
            // valid after the object changes or goes away.
            return std::make_shared<G>(std::invoke(getter, static_cast<T*>(self)));
        };
    }

    template <class B>
    static void* Up(void* self) {
        // The pointer must become T* again before it is converted to B*. If B sat 16 bytes into T,
        // casting directly from void* would miss it by those 16 bytes.
        return static_cast<B*>(static_cast<T*>(self));
    }

    static void Replace(std::vector<FieldInfo>& fields, const char* name) {
        std::erase_if(fields, [name](const FieldInfo& f) { return f.name == name; });
    }

    template <class C, class... P, class F>
    Type& AddOperation(const char* name, F call) {
        static_assert(std::is_base_of_v<C, T>);
        OperationInfo op;
        op.name = name;
        op.parameters = {&CodecFor<std::decay_t<P>>()...};
        op.invoke = [call](void* self, void* const* args) {
            Invoke<C, std::decay_t<P>...>(call, static_cast<C*>(static_cast<T*>(self)), args,
                                          std::index_sequence_for<P...>{});
        };
        // A derived class's operation of the same name and parameters hides the base's.
        std::erase_if(_info.operations, [&](const OperationInfo& o) {
            // Codec addresses stand for the parameter types, which needs CodecFor to return the
            // same object for a type each time. Overloads taking int and float both stay, while
            // std::string and const std::string& count as equal.
            return o.name == op.name && o.parameters == op.parameters;
        });
        _info.operations.push_back(std::move(op));
        return *this;
    }

    template <class C, class... P, class F, size_t... I>
    static void Invoke(const F& call, C* self, [[maybe_unused]] void* const* args,
                       std::index_sequence<I...>) {
        // Nothing checks the count or types: args must hold one pointer per parameter, in order,
        // each to a live object of the decayed type.
        call(self, *static_cast<P*>(args[I])...);
    }

    TypeInfo& _info;
};

}  // namespace Engine
