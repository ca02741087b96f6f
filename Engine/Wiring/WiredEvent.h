#pragma once
#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Data/Codec.h"

namespace Engine {

/// One authored handler: a target object and one of its operations, with fixed arguments or the
/// event's own. Bound and type-checked when its file loads.
struct Wire {
    Ref<Object> target;
    std::string call;
    DataNode with;  // null when the wire takes the event's arguments
    bool hasWith = false;
    // Filled by binding:
    const TypeInfo* targetType = nullptr;
    const OperationInfo* operation = nullptr;
    std::vector<Box> fixed;
    bool passArguments = false;
};

/// What the debug listing shows of a wire.
struct WireListing {
    Ref<Object> target;
    std::string targetType;
    std::string method;
};

namespace Detail {
/// Picks the operation a wire calls and reads its fixed arguments; reports what does not fit.
void BindWire(Wire& wire, const DataNode& where, const std::vector<std::type_index>& eventArguments,
              LoadContext& context);
void ReadWires(std::vector<Wire>& wires, const DataNode& node, const std::vector<std::type_index>& arguments,
               LoadContext& context);
void WriteWires(const std::vector<Wire>& wires, DataNode& node);
void RemapWires(std::vector<Wire>& wires, const RefRemap& remap);
/// Calls one wire; an exception in the handler is logged and the other wires still run.
void CallWire(const Wire& wire, void* const* eventArguments);
std::vector<WireListing> ListWires(const std::vector<Wire>& wires);
}  // namespace Detail

/// A serialisable callback list: the handlers bound in data, which run first and can be listed,
/// then those code adds at run time.
template <class... Args>
class WiredEvent {
public:
    void Invoke(Args... args) const {
        std::array<void*, sizeof...(Args) + 1> pointers{
            const_cast<void*>(static_cast<const void*>(&args))...};
        for (size_t i = 0; i < _wires.size(); ++i)
            Detail::CallWire(_wires[i], pointers.data());
        _runtime.Invoke(args...);
    }

    template <class T>
    void AddListener(T* owner, void (T::*method)(Args...)) {
        _runtime.Add(owner, method);
    }
    typename Callback<Args...>::HandlerId AddListener(Object* owner, std::function<void(Args...)> function) {
        return _runtime.Add(owner, std::move(function));
    }
    template <class T>
    void RemoveListener(T* owner, void (T::*method)(Args...)) {
        _runtime.Remove(owner, method);
    }
    void RemoveListener(typename Callback<Args...>::HandlerId id) { _runtime.Remove(id); }
    void RemoveAllListeners() { _runtime.Clear(); }

    /// The handlers bound in data: target, its type name and the operation's name.
    std::vector<WireListing> Listing() const { return Detail::ListWires(_wires); }
    size_t WireCount() const { return _wires.size(); }
    std::vector<Wire>& Wires() { return _wires; }
    const std::vector<Wire>& Wires() const { return _wires; }
    static std::vector<std::type_index> ArgumentTypes() { return {typeid(std::decay_t<Args>)...}; }

private:
    std::vector<Wire> _wires;
    Callback<Args...> _runtime;
};

template <class... Args>
struct Codec<WiredEvent<Args...>> {
    static std::string Name() { return "wired event"; }
    static void Read(const DataNode& node, WiredEvent<Args...>& value, LoadContext& context) {
        Detail::ReadWires(value.Wires(), node, WiredEvent<Args...>::ArgumentTypes(), context);
    }
    static void Write(const WiredEvent<Args...>& value, DataNode& node) {
        Detail::WriteWires(value.Wires(), node);
    }
    static void Remap(WiredEvent<Args...>& value, const RefRemap& remap) {
        Detail::RemapWires(value.Wires(), remap);
    }
};

}  // namespace Engine
