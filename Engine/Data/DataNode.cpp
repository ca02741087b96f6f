/*
 * Translates between YAML text and DataNode trees, with yaml-cpp used only inside two recursive
 * helpers and their callers. Parse loads the text and convert copies the result node by node,
 * stamping each with the file's name and line; ToYaml sends the tree through emit. Maps are lists
 * of pairs, so members keep the order in which they were added and a lookup compares keys one
 * after another.
 */
#include "Engine/Data/DataNode.h"

#include <yaml-cpp/yaml.h>

namespace Engine {
namespace {

// File returns a reference, so a node without a source needs a string that outlives the call.
const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

DataNode convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file,
                 std::vector<std::string>* faults) {
    DataNode result;
    switch (node.Type()) {
        case YAML::NodeType::Scalar:
            // yaml-cpp tags a quoted scalar "!" and a plain one "?", which is how the quotes are
            // still known after parsing.
            result = DataNode::Scalar(node.Scalar(), node.Tag() == "!");
            break;
        case YAML::NodeType::Sequence:
            result = DataNode::Sequence();
            for (const YAML::Node& item : node)
                result.Add(convert(item, file, faults));
            break;
        case YAML::NodeType::Map: {
            result = DataNode::Map();
            auto& members = result.MutableMembers();
            for (const auto& pair : node) {
                std::string key = pair.first.Scalar();
                bool duplicate = false;
                for (const auto& existing : members)
                    duplicate = duplicate || existing.first == key;
                if (duplicate) {
                    std::string fault = *file + ":" + std::to_string(pair.first.Mark().line + 1) + ": key '" +
                                        key + "' is written twice";
                    // DataError is not a YAML::Exception, so it passes through the catch in Parse
                    // with its wording unchanged.
                    if (!faults) throw DataError(fault);
                    faults->push_back(std::move(fault));
                }
                // The first value stays. The repeated one is not converted at all, so faults
                // inside it are not reported.
                if (!duplicate) members.emplace_back(std::move(key), convert(pair.second, file, faults));
            }
            break;
        }
        // Null and undefined nodes leave the result as it was constructed, which is Kind::Null.
        default:
            break;
    }
    result.SetSource(file, node.Mark().line + 1);
    return result;
}

void emit(YAML::Emitter& out, const DataNode& node) {
    switch (node.GetKind()) {
        case DataNode::Kind::Null:
            out << YAML::Null;
            break;
        case DataNode::Kind::Scalar:
            if (node.Quoted()) out << YAML::DoubleQuoted;
            out << node.Text();
            break;
        case DataNode::Kind::Sequence: {
            // A list of scalars only is written in brackets, as [1, 2, 3]; one nested list, map or
            // null switches it to one item per line. An empty list counts as flat and becomes [].
            bool flat = true;
            for (const DataNode& item : node.Items())
                flat = flat && item.IsScalar();
            if (flat) out << YAML::Flow;
            out << YAML::BeginSeq;
            for (const DataNode& item : node.Items())
                emit(out, item);
            out << YAML::EndSeq;
            break;
        }
        case DataNode::Kind::Map:
            out << YAML::BeginMap;
            for (const auto& [key, value] : node.Members()) {
                out << YAML::Key << key << YAML::Value;
                emit(out, value);
            }
            out << YAML::EndMap;
            break;
    }
}

}  // namespace

DataNode DataNode::Scalar(std::string text, bool quoted) {
    DataNode node;
    node._kind = Kind::Scalar;
    node._text = std::move(text);
    node._quoted = quoted;
    return node;
}

DataNode DataNode::Sequence() {
    DataNode node;
    node._kind = Kind::Sequence;
    return node;
}

DataNode DataNode::Map() {
    DataNode node;
    node._kind = Kind::Map;
    return node;
}

const DataNode* DataNode::Find(std::string_view key) const {
    for (const auto& [name, value] : _members) {
        if (name == key) return &value;
    }
    return nullptr;
}

void DataNode::Set(std::string key, DataNode value) {
    // Whatever the node was before, it is a map from here on. A replaced member keeps its place in
    // the order, and a new key goes to the end.
    _kind = Kind::Map;
    for (auto& [name, existing] : _members) {
        if (name == key) {
            existing = std::move(value);
            return;
        }
    }
    _members.emplace_back(std::move(key), std::move(value));
}

const std::string& DataNode::File() const {
    return _file ? *_file : emptyText();
}

void DataNode::SetSource(std::shared_ptr<const std::string> file, int line) {
    _file = std::move(file);
    _line = line;
}

// A node built in code has neither file nor line and gives ":0".
std::string DataNode::Where() const {
    return File() + ":" + std::to_string(_line);
}

DataNode DataNode::Parse(std::string_view text, const std::string& file, std::vector<std::string>* faults) {
    // One string is shared by the nodes of a file and lives as long as the last of them, so the
    // name is not copied into each node.
    auto name = std::make_shared<const std::string>(file);
    try {
        return convert(YAML::Load(std::string(text)), name, faults);
    } catch (const YAML::Exception& e) {
        throw DataError(file + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
    }
}

std::string DataNode::ToYaml() const {
    YAML::Emitter out;
    out.SetIndent(2);
    emit(out, *this);
    return std::string(out.c_str()) + "\n";
}

}  // namespace Engine
