/*
 * Loads, saves, copies and fires wires, each of which links an event to a named operation on a
 * target object. ReadWires parses the list and defers BindWire, which picks an overload and
 * settles whether the call gets the event's own arguments or fixed values read from 'with'.
 * CallWire then invokes that choice through type-erased pointers. Faults in the data go to the
 * LoadContext, and a wire without an operation is skipped when called.
 */
#include "Engine/Wiring/WiredEvent.h"

#include "Engine/Core/Lifecycle.h"

namespace Engine {
namespace Detail {
namespace {

std::string signature(const OperationInfo& op) {
    std::string text = op.name + "(";
    for (size_t i = 0; i < op.parameters.size(); ++i)
        text += (i ? ", " : "") + op.parameters[i]->typeName;
    return text + ")";
}

// Types must match exactly, in number and order; no conversion is tried, so an int argument does
// not fit a float parameter.
bool takes(const OperationInfo& op, const std::vector<std::type_index>& arguments) {
    if (op.parameters.size() != arguments.size() || !op.invoke) return false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (op.parameters[i]->type != arguments[i]) return false;
    }
    return true;
}

}  // namespace

void BindWire(Wire& wire, const DataNode& where, const std::vector<std::type_index>& eventArguments,
              LoadContext& context) {
    Object* target = wire.target.GetObject();
    if (!target) return;  // already reported by the reference
    const TypeInfo* type = target->GetType();
    if (!type || !type->fromObject) {
        context.Error(where, "the target of '" + wire.call + "' has no described type");
        return;
    }
    std::vector<const OperationInfo*> candidates = type->FindOperations(wire.call);
    std::erase_if(candidates, [](const OperationInfo* op) { return !op->invoke; });
    if (candidates.empty()) {
        context.Error(where, type->name + " has no operation '" + wire.call + "'");
        return;
    }
    // Set before an overload is chosen, so ListWires can name the type even when none fits.
    wire.targetType = type;
    // An overload that takes the event's arguments wins over one without parameters. With Open()
    // and Open(int), an event carrying an int binds Open(int); if only Open() exists, it is bound
    // and the argument is not passed on.
    if (!wire.hasWith) {
        for (const OperationInfo* op : candidates) {
            if (takes(*op, eventArguments)) {
                wire.operation = op;
                wire.passArguments = true;
                return;
            }
        }
        for (const OperationInfo* op : candidates) {
            if (op->parameters.empty()) {
                wire.operation = op;
                return;
            }
        }
        std::string message = type->name + "." + wire.call + " takes none of this event's arguments; it has";
        for (const OperationInfo* op : candidates)
            message += " " + signature(*op);
        context.Error(where, message);
        return;
    }
    // `with: []` asks for the overload without arguments; a list of N values fills N parameters.
    const DataNode& with = wire.with;
    std::string faults;
    for (const OperationInfo* op : candidates) {
        std::vector<const DataNode*> values;
        // The parameter count decides how 'with' is split. A single parameter takes the whole
        // node, so [1, 2] is tried as one list there and as the values 1 and 2 on a two-parameter
        // overload. The first candidate that reads without errors wins, so the order of
        // FindOperations matters.
        size_t count = op->parameters.size();
        if (count == 0) {
            if (!with.IsSequence() || !with.Items().empty()) continue;
        } else if (count == 1) {
            if (with.IsSequence() && with.Items().empty()) continue;
            values.push_back(&with);
        } else {
            if (!with.IsSequence() || with.Items().size() != count) continue;
            for (const DataNode& item : with.Items())
                values.push_back(&item);
        }
        // Each candidate reads into a context of its own, so a failed try does not mark the real
        // load as failed. Entity and root are carried over so that values are read in the same
        // surroundings.
        LoadContext trial(context.Assets());
        trial.SetCurrentEntity(context.CurrentEntity());
        trial.SetRoot(context.Root());
        std::vector<Box> boxes;
        for (size_t i = 0; i < values.size(); ++i) {
            Box box = op->parameters[i]->make ? op->parameters[i]->make() : nullptr;
            if (!box) {
                trial.Error(*values[i], op->parameters[i]->typeName + " cannot be written in data");
                break;
            }
            op->parameters[i]->read(*values[i], box.get(), trial);
            boxes.push_back(std::move(box));
        }
        // Reading may put off part of its work, so that work has to run before the errors are
        // checked and while the boxes still exist.
        trial.RunDeferred();
        if (trial.Failed()) {
            // Kept aside and reported only if no overload fits; a later match discards them.
            for (const std::string& e : trial.Errors())
                faults += "\n  " + signature(*op) + ": " + e;
            continue;
        }
        wire.operation = op;
        wire.fixed = std::move(boxes);
        return;
    }
    std::string message = "no overload of " + type->name + "." + wire.call + " takes 'with' as written";
    context.Error(where, message + faults);
}

void ReadWires(std::vector<Wire>& wires, const DataNode& node, const std::vector<std::type_index>& arguments,
               LoadContext& context) {
    wires.clear();
    if (node.IsNull()) return;
    if (!node.IsSequence()) {
        context.Error(node, "expected a list of wires like {target: ..., call: ...}");
        return;
    }
    // Sized once up front because the deferred lambdas keep references to the elements. The vector
    // must not be resized or destroyed before they have run.
    wires.resize(node.Items().size());
    for (size_t i = 0; i < wires.size(); ++i) {
        const DataNode& item = node.Items()[i];
        Wire& wire = wires[i];
        const DataNode* target = item.Find("target");
        const DataNode* call = item.Find("call");
        if (!item.IsMap() || !target || !call || !call->IsScalar()) {
            context.Error(item, "a wire needs 'target' and 'call'");
            // The faulty entry keeps its place in the list as a wire that is not bound; the
            // entries after it are still read.
            continue;
        }
        for (const auto& [key, value] : item.Members()) {
            if (key != "target" && key != "call" && key != "with")
                context.Error(value, "unknown wire key '" + key + "'");
        }
        wire.call = call->Text();
        if (const DataNode* with = item.Find("with")) {
            wire.with = *with;
            wire.hasWith = true;
        }
        Codec<Ref<Object>>::Read(*target, wire.target, context);
        Entity* from = context.CurrentEntity();
        // The item and the argument types are captured by value, so they need not outlive this
        // call. The entity is remembered because the context may have moved on to another one when
        // the lambda runs, and it is put back afterwards.
        context.Defer([&wire, item, arguments, &context, from] {
            Entity* previous = context.CurrentEntity();
            context.SetCurrentEntity(from);
            BindWire(wire, item, arguments, context);
            context.SetCurrentEntity(previous);
        });
    }
}

void WriteWires(const std::vector<Wire>& wires, DataNode& node) {
    node = DataNode::Sequence();
    for (const Wire& wire : wires) {
        DataNode item = DataNode::Map();
        item.Set("target", DataNode::Scalar(ReferenceText(wire.target.GetObject()), true));
        item.Set("call", DataNode::Scalar(wire.call));
        // Writes back the node as it was read, not the boxes made from it.
        if (wire.hasWith) item.Set("with", wire.with);
        node.Add(std::move(item));
    }
}

void RemapWires(std::vector<Wire>& wires, const RefRemap& remap) {
    for (Wire& wire : wires) {
        // When RemapObject gives null, the wire keeps its present target.
        if (Object* copy = RemapObject(remap, wire.target.GetObject())) wire.target.SetObject(copy);
        for (size_t i = 0; wire.operation && i < wire.fixed.size(); ++i) {
            const ValueCodec& parameter = *wire.operation->parameters[i];
            // A copied wire shares its original's boxes until now: the copy gets boxes of its own.
            if (parameter.clone && wire.fixed[i]) wire.fixed[i] = parameter.clone(wire.fixed[i].get());
            parameter.remap(wire.fixed[i].get(), remap);
        }
    }
}

// The eventArguments array holds one pointer per argument, in the order BindWire matched. A
// std::exception from the operation is reported against the target and stops here, so it does not
// reach whoever fired the event.
void CallWire(const Wire& wire, void* const* eventArguments) {
    Object* target = wire.target.GetObject();
    if (!target || !wire.operation) return;
    // BindWire sets an operation only after it has checked fromObject and stored the type, so both
    // can be used here without a check.
    void* self = wire.targetType->fromObject(target);
    try {
        if (wire.passArguments) {
            wire.operation->invoke(self, eventArguments);
            return;
        }
        std::array<void*, 8> fixed{};
        for (size_t i = 0; i < wire.fixed.size() && i < fixed.size(); ++i) {
            fixed[i] = wire.fixed[i].get();
            // The boxes were filled at binding and are reused, so a parameter with a refresh hook
            // has it run before each call.
            if (auto refresh = wire.operation->parameters[i]->refresh) refresh(fixed[i]);
        }
        wire.operation->invoke(self, fixed.data());
    } catch (const std::exception& e) {
        Lifecycle::Report(wire.call, target, e);
    }
}

std::vector<WireListing> ListWires(const std::vector<Wire>& wires) {
    std::vector<WireListing> listing;
    for (const Wire& wire : wires) {
        const TypeInfo* type = wire.targetType;
        // A wire that never got a type is still listed, with an empty type name.
        listing.push_back({wire.target, type ? type->simpleName : std::string(), wire.call});
    }
    return listing;
}

}  // namespace Detail
}  // namespace Engine
