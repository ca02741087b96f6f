/*
 * Chooses at compile time how a C++ type is read, written and remapped, then hides the type behind
 * a ValueCodec so that field descriptions can call it through plain function pointers and void
 * addresses. CodecFor builds that wrapper from the matching Codec specialisation and registers it
 * with TypeTable on first use. Reads report faults to the LoadContext and return instead of
 * throwing. References are only queued while reading and filled in when the context runs its
 * deferred work, so a value being read must stay at its address until then. Described classes and
 * lists pass each call on to the codecs of their parts.
 */
#pragma once
#include <charconv>
#include <concepts>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Core/Ref.h"
#include "Engine/Data/DataNode.h"
#include "Engine/Data/Enums.h"
#include "Engine/Data/LoadContext.h"
#include "Engine/Types/TypeInfo.h"
#include "Engine/Types/TypeTable.h"
#include "Engine/Values/Color.h"
#include "Engine/Values/Math.h"

namespace Engine {

/// How one C++ type is read from and written to data files. Specialise it for a new kind of value;
/// class types without a specialisation are read field by field from their description.
template <class T, class Enable = void>
struct Codec;

/// The type-erased form of Codec<T>, one per type.
template <class T>
const ValueCodec& CodecFor();

namespace Detail {
void ReadDescribed(const std::type_index& type, const DataNode& node, void* value, LoadContext& context);
void WriteDescribed(const std::type_index& type, const void* value, DataNode& node);
void RemapDescribed(const std::type_index& type, void* value, const RefRemap& remap);
std::string DescribedName(const std::type_index& type);
Object* RemapObject(const RefRemap& remap, Object* object);
std::string NumberText(double value);
std::string NumberText(float value);
/// How a data file names an object: "$Asset/Path" or an entity's path from the scene's root.
std::string ReferenceText(const Object* object);
}  // namespace Detail

template <>
struct Codec<bool> {
    static std::string Name() { return "bool"; }
    static void Read(const DataNode& node, bool& value, LoadContext& context) {
        const std::string& t = node.Text();
        // The spelling must match exactly: "yes", "1" or "TRUE" is reported as a fault, and the
        // value keeps what it held before.
        if (node.IsScalar() && (t == "true" || t == "True")) {
            value = true;
        } else if (node.IsScalar() && (t == "false" || t == "False")) {
            value = false;
        } else {
            context.Error(node, "expected true or false, found '" + t + "'");
        }
    }
    static void Write(const bool& value, DataNode& node) {
        node = DataNode::Scalar(value ? "true" : "false");
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct Codec<T> {
    static std::string Name() { return std::is_signed_v<T> ? "integer" : "whole number"; }
    static void Read(const DataNode& node, T& value, LoadContext& context) {
        const std::string& t = node.Text();
        T parsed{};
        // The parse is done in T itself, so range is checked on the way: "300" for an 8-bit
        // unsigned type comes back as out of range, and "-1" is no valid text for an unsigned one.
        // Spaces and a leading plus are not skipped.
        auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), parsed);
        // The end check refuses leftovers: "12px" parses as 12 but stops at the p, so it is a
        // fault and not 12.
        if (!node.IsScalar() || error != std::errc() || end != t.data() + t.size()) {
            context.Error(node, "expected " + Name() + ", found '" + t + "'");
            return;
        }
        // Assigned only after the checks have passed, so a faulty entry leaves the previous value,
        // such as a field's default, in place.
        value = parsed;
    }
    static void Write(const T& value, DataNode& node) { node = DataNode::Scalar(std::to_string(value)); }
};

template <std::floating_point T>
struct Codec<T> {
    static std::string Name() { return "number"; }
    static void Read(const DataNode& node, T& value, LoadContext& context) {
        const std::string& t = node.Text();
        double parsed = 0;
        // Parsed as double whatever T is, then narrowed below. As with integers the whole text
        // must be used up: "1.5m" stops before the m and is reported.
        auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), parsed);
        if (!node.IsScalar() || error != std::errc() || end != t.data() + t.size()) {
            context.Error(node, "expected a number, found '" + t + "'");
            return;
        }
        value = static_cast<T>(parsed);
    }
    static void Write(const T& value, DataNode& node) { node = DataNode::Scalar(Detail::NumberText(value)); }
};

template <>
struct Codec<std::string> {
    static std::string Name() { return "text"; }
    static void Read(const DataNode& node, std::string& value, LoadContext& context) {
        // A key with nothing after it arrives as a null node and means an empty text, not a fault.
        if (node.IsNull()) {
            value.clear();
        } else if (node.IsScalar()) {
            // Quotes are not required here, so an unquoted 12 or true is taken as the text "12" or
            // "true".
            value = node.Text();
        } else {
            context.Error(node, "expected a text");
        }
    }
    static void Write(const std::string& value, DataNode& node) { node = DataNode::Scalar(value, true); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static std::string Name() { return Enums::NameOf(typeid(T)); }
    static void Read(const DataNode& node, T& value, LoadContext& context) {
        int64_t number = 0;
        std::string whyNot;
        // Only declared names match, not their numbers. A sequence or map has no text of its own,
        // so it goes through the same lookup without a separate check of the node's kind.
        if (!Enums::Parse(typeid(T), node.Text(), number, &whyNot)) {
            context.Error(node, whyNot);
            return;
        }
        value = static_cast<T>(number);
    }
    static void Write(const T& value, DataNode& node) {
        node = DataNode::Scalar(Enums::Text(typeid(T), static_cast<int64_t>(value)));
    }
};

/// Vectors are lists of numbers: [x, y] up to [x, y, z, w].
template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static std::string Name() { return "vector of " + std::to_string(N); }
    static void Read(const DataNode& node, V& value, LoadContext& context) {
        if (!node.IsSequence() || node.Items().size() != N) {
            context.Error(node, "expected a list of " + std::to_string(N) + " numbers");
            return;
        }
        // Components are read in place, each with its own fault. Reading [1, x, 3] over (0, 0, 0)
        // leaves (1, 0, 3) and one error that carries the line of the x.
        for (int i = 0; i < N; ++i)
            Codec<float>::Read(node.Items()[i], value[i], context);
    }
    static void Write(const V& value, DataNode& node) {
        node = DataNode::Sequence();
        for (int i = 0; i < N; ++i)
            node.Add(DataNode::Scalar(Detail::NumberText(value[i])));
    }
};

/// Colours are lists, [r, g, b] (opaque) or [r, g, b, a], or hex text such as "#FFCC00".
template <>
struct Codec<Color> {
    static std::string Name() { return "colour"; }
    static void Read(const DataNode& node, Color& value, LoadContext& context) {
        // YAML takes an unquoted # after a space as the start of a comment, so hex colours need
        // quotes in the file. Without them the node is null and ends at the list error further
        // down.
        if (node.IsScalar() && node.Text().starts_with('#')) {
            if (!ParseHtmlColor(node.Text(), value))
                context.Error(node, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", not " + node.Text());
            return;
        }
        if (!node.IsSequence() || node.Items().size() < 3 || node.Items().size() > 4) {
            context.Error(node, "expected a colour as [r, g, b], [r, g, b, a] or \"#RRGGBB\"");
            return;
        }
        // Alpha starts at 1 so that three items give an opaque colour: [1, 0.5, 0] becomes (1,
        // 0.5, 0, 1). A channel that fails to read keeps its starting number from here, not the
        // old colour's.
        float channels[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < node.Items().size(); ++i)
            Codec<float>::Read(node.Items()[i], channels[i], context);
        value = Color{channels[0], channels[1], channels[2], channels[3]};
    }
    // Writes four channels in every case, so a colour that was read from hex text or from three
    // numbers comes back as a list of four.
    static void Write(const Color& value, DataNode& node) {
        Codec<glm::vec4>::Write(glm::vec4(value.r, value.g, value.b, value.a), node);
    }
};

/// Rotations are Euler degrees [x, y, z], as an entity's, or the components [x, y, z, w].
template <>
struct Codec<Quaternion> {
    static std::string Name() { return "rotation"; }
    static void Read(const DataNode& node, Quaternion& value, LoadContext& context) {
        if (!node.IsSequence() || node.Items().size() < 3 || node.Items().size() > 4) {
            context.Error(node, "expected a rotation as degrees [x, y, z] or components [x, y, z, w]");
            return;
        }
        float numbers[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < node.Items().size(); ++i)
            Codec<float>::Read(node.Items()[i], numbers[i], context);
        // The number of items alone decides the meaning: [0, 90, 0] is taken as angles and goes
        // through Euler, while [0, 0, 0, 1] is copied into the components as it stands, without
        // being normalised.
        if (node.Items().size() == 3) {
            value = Euler(numbers[0], numbers[1], numbers[2]);
        } else {
            value.x = numbers[0];
            value.y = numbers[1];
            value.z = numbers[2];
            value.w = numbers[3];
        }
    }
    // Writes the four components and not angles, so reading the result back takes the component
    // branch and involves no conversion.
    static void Write(const Quaternion& value, DataNode& node) {
        Codec<glm::vec4>::Write(glm::vec4(value.x, value.y, value.z, value.w), node);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    // Asking for the element's name through CodecFor also registers the element's codec, before
    // the list's own.
    static std::string Name() { return "list of " + CodecFor<T>().typeName; }
    static void Read(const DataNode& node, std::vector<T>& value, LoadContext& context) {
        if (node.IsNull()) {
            value.clear();
            return;
        }
        if (!node.IsSequence()) {
            context.Error(node, "expected a list");
            return;
        }
        // Sized once, so deferred references into the elements keep their addresses.
        value.clear();
        // After the clear each element is newly made, so one that fails to read holds its default
        // and not a leftover of an earlier read. The list must not grow or shrink again before the
        // deferred work has run.
        value.resize(node.Items().size());
        for (size_t i = 0; i < value.size(); ++i)
            Codec<T>::Read(node.Items()[i], value[i], context);
    }
    static void Write(const std::vector<T>& value, DataNode& node) {
        node = DataNode::Sequence();
        for (const T& item : value) {
            DataNode child;
            Codec<T>::Write(item, child);
            node.Add(std::move(child));
        }
    }
    // Goes through the erased codec and not Codec<T>::Remap, because codecs such as those for
    // numbers and texts have no Remap; for them the erased call does nothing.
    static void Remap(std::vector<T>& value, const RefRemap& remap) {
        for (T& item : value)
            CodecFor<T>().remap(&item, remap);
    }
};

/// A reference: "$Data/Wallet/Coins" for an asset, an entity path ("../Sibling", "/Village/Well"),
/// or "path:Type" for a component.
template <class T>
struct Codec<Ref<T>> {
    static std::string Name() { return "reference"; }
    static void Read(const DataNode& node, Ref<T>& value, LoadContext& context) {
        // Cleared at once, so a reference that is left out, faulty or not found ends as null. This
        // differs from numbers, which keep their old value on a fault.
        value = nullptr;
        if (node.IsNull() || (node.IsScalar() && node.Text().empty())) return;
        if (!node.IsScalar()) {
            context.Error(node, "expected a reference");
            return;
        }
        // Taken now and not inside the deferred work, because by then the context may already be
        // set to another entity and relative paths would start from the wrong place.
        Entity* from = context.CurrentEntity();
        // The node is copied, so its tree may be gone when the work runs. The value and the
        // context are captured by reference, so both must still exist, at the same addresses, when
        // RunDeferred is called.
        context.Defer([&value, &context, node, from] {
            auto accepts = [](const Object& object) {
                // With T as Object anything is accepted, so a plain entity path yields the entity
                // itself and never goes on to its components.
                if constexpr (std::is_same_v<T, Object>) {
                    return true;
                } else {
                    return dynamic_cast<const T*>(&object) != nullptr;
                }
            };
            Object* found =
                context.Resolve(node, node.Text(), from, accepts, Detail::DescribedName(typeid(T)));
            // When nothing was found the reference simply stays null.
            if (found) value.SetObject(found);
        });
    }
    static void Write(const Ref<T>& value, DataNode& node) {
        node = DataNode::Scalar(Detail::ReferenceText(value.GetObject()), true);
    }
    static void Remap(Ref<T>& value, const RefRemap& remap) {
        // Only targets that have a copy are redirected. A reference to something outside the
        // copied template is not in the map and keeps pointing at the original object.
        if (Object* copy = Detail::RemapObject(remap, value.GetObject())) value.SetObject(copy);
    }
};

/// Class types without a codec of their own are read as a map of their described fields.
template <class T>
requires(std::is_class_v<T>) struct Codec<T> {
    static std::string Name() { return Detail::DescribedName(typeid(T)); }
    static void Read(const DataNode& node, T& value, LoadContext& context) {
        Detail::ReadDescribed(typeid(T), node, &value, context);
    }
    static void Write(const T& value, DataNode& node) { Detail::WriteDescribed(typeid(T), &value, node); }
    static void Remap(T& value, const RefRemap& remap) { Detail::RemapDescribed(typeid(T), &value, remap); }
};

/// An object pointer, as operations take them. As a fixed argument it is kept as a Ref and re-read
/// before each call, so a destroyed object arrives as null.
template <class T>
struct PointerArgument {
    T* pointer = nullptr;  // first, so the box's address is the pointer's
    Ref<T> ref;
};

/// A plain record that only the engine hands over (a collision): nothing to keep between calls.
template <class T>
requires(!std::is_base_of_v<Object, std::remove_const_t<T>>) struct PointerArgument<T> {
    T* pointer = nullptr;
};

template <class T>
requires std::is_base_of_v<Object, T>
struct Codec<T*> {
    static std::string Name() { return Detail::DescribedName(typeid(T)); }
    // Fills only the ref, and that only once the deferred work runs. The bare pointer is not set
    // here; it stays null until the refresh or remap function copies it from the ref.
    static void Read(const DataNode& node, PointerArgument<T>& value, LoadContext& context) {
        Codec<Ref<T>>::Read(node, value.ref, context);
    }
    // CodecFor passes the address of a PointerArgument box read as a T*, which works only while
    // pointer is that struct's first member.
    static void Write(T* const& value, DataNode& node) {
        node = DataNode::Scalar(Detail::ReferenceText(value), true);
    }
};

/// Pointers to engine records travel in events but cannot be written in data.
template <class T>
requires(std::is_class_v<T> && !std::is_base_of_v<Object, std::remove_const_t<T>>) struct Codec<T*> {
    static std::string Name() { return Detail::DescribedName(typeid(std::remove_const_t<T>)); }
    // Reports a fault whatever the node holds and leaves the argument untouched.
    static void Read(const DataNode& node, PointerArgument<T>&, LoadContext& context) {
        context.Error(node, "a " + Name() + " is handed over by the engine and cannot be written in data");
    }
    static void Write(T* const&, DataNode& node) { node = DataNode::Scalar("", false); }
};

namespace Detail {
// Gives the function that brings a boxed argument up to date before a call, or null for types with
// nothing to refresh: plain values and pointers to engine records. Users of the result have to
// allow for the null.
template <class T>
auto RefreshFor() -> void (*)(void*) {
    // Const is stripped before the test, so a const Entity* is refreshed just like an Entity*.
    if constexpr (std::is_pointer_v<T> &&
                  std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
        return [](void* value) {
            auto* argument = static_cast<PointerArgument<std::remove_pointer_t<T>>*>(value);
            argument->pointer = argument->ref.Get();
        };
    } else {
        return nullptr;
    }
}
}  // namespace Detail

// True for codecs that define a Remap for T. CodecFor uses it to give the others a remap that does
// nothing, so a new codec needs one only if its values can hold references.
template <class C, class T>
concept HasRemap = requires(T& value, const RefRemap& remap) {
    C::Remap(value, remap);
};

template <class T>
const ValueCodec& CodecFor() {
    // Initialised once for each T, at the first call, and later calls return the same codec. The
    // arguments go by position: type, name, then the functions that read, write, remap, make a
    // default value, copy and refresh.
    static const ValueCodec& codec = TypeTable::AddCodec(ValueCodec{
        typeid(T),
        Codec<T>::Name(),
        [](const DataNode& node, void* value, LoadContext& context) {
            // For a pointer type the erased address is that of a PointerArgument box, not of a
            // bare T*. Passing the address of a lone pointer would make the read write its ref
            // past the end of it.
            if constexpr (std::is_pointer_v<T>) {
                Codec<T>::Read(node, *static_cast<PointerArgument<std::remove_pointer_t<T>>*>(value),
                               context);
            } else {
                Codec<T>::Read(node, *static_cast<T*>(value), context);
            }
        },
        [](const void* value, DataNode& node) { Codec<T>::Write(*static_cast<const T*>(value), node); },
        [](void* value, const RefRemap& remap) {
            if constexpr (std::is_pointer_v<T> &&
                          std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
                // An object handed to a wire of a template points into each copy, as fields do.
                auto* argument = static_cast<PointerArgument<std::remove_pointer_t<T>>*>(value);
                Codec<Ref<std::remove_pointer_t<T>>>::Remap(argument->ref, remap);
                // Copied over at once, so the pointer already names the new copy even if no
                // refresh happens before the box is next used.
                argument->pointer = argument->ref.Get();
            } else if constexpr (HasRemap<Codec<T>, T>) {
                Codec<T>::Remap(*static_cast<T*>(value), remap);
            }
        },
        []() -> Box {
            if constexpr (std::is_pointer_v<T>) {
                // Value-initialised, so pointer starts as null; in the same way the branch below
                // gives a boxed int of 0.
                return std::make_shared<PointerArgument<std::remove_pointer_t<T>>>();
            } else if constexpr (std::is_default_constructible_v<T>) {
                return std::make_shared<T>();
            } else {
                // A type without a default constructor can still be registered, but asking for a
                // new box of it yields null.
                return nullptr;
            }
        },
        [](const void* value) -> Box {
            if constexpr (std::is_pointer_v<T>) {
                using Argument = PointerArgument<std::remove_pointer_t<T>>;
                // Copies the whole box, ref included. Copying only the pointer would leave the new
                // box with nothing to refresh from.
                return std::make_shared<Argument>(*static_cast<const Argument*>(value));
            } else if constexpr (std::is_copy_constructible_v<T>) {
                return std::make_shared<T>(*static_cast<const T*>(value));
            } else {
                return nullptr;
            }
        },
        Detail::RefreshFor<T>(),
    });
    return codec;
}

}  // namespace Engine
