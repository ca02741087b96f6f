#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A parsed data file: scalars, sequences and maps, each knowing the file and line it came from.
/// The loader reads YAML into this tree, so nothing above the engine sees the parser.
class DataNode {
public:
    enum class Kind { Null, Scalar, Sequence, Map };

    DataNode() = default;
    static DataNode Scalar(std::string text, bool quoted = false);
    static DataNode Sequence();
    static DataNode Map();

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsSequence() const { return _kind == Kind::Sequence; }
    bool IsMap() const { return _kind == Kind::Map; }
    /// True when the scalar was written in quotes, so "true" stays a text.
    bool Quoted() const { return _quoted; }

    const std::string& Text() const { return _text; }
    const std::vector<DataNode>& Items() const { return _items; }
    const std::vector<std::pair<std::string, DataNode>>& Members() const { return _members; }
    /// The member of that key, or null when this is no map or has no such key.
    const DataNode* Find(std::string_view key) const;

    void Add(DataNode item) { _items.push_back(std::move(item)); }
    /// Sets a member, replacing one of the same key.
    void Set(std::string key, DataNode value);
    std::vector<std::pair<std::string, DataNode>>& MutableMembers() { return _members; }
    std::vector<DataNode>& MutableItems() { return _items; }

    const std::string& File() const;
    int Line() const { return _line; }
    void SetSource(std::shared_ptr<const std::string> file, int line);

    /// "file:line" for messages.
    std::string Where() const;

    /// Parses YAML text. A syntax error is thrown as DataError. A key written twice is added to
    /// `faults` (the first value stays) when given, else thrown.
    static DataNode Parse(std::string_view text, const std::string& file,
                          std::vector<std::string>* faults = nullptr);
    /// Writes the tree back as YAML.
    std::string ToYaml() const;

private:
    Kind _kind = Kind::Null;
    bool _quoted = false;
    std::string _text;
    std::vector<DataNode> _items;
    std::vector<std::pair<std::string, DataNode>> _members;
    std::shared_ptr<const std::string> _file;
    int _line = 0;
};

/// A fault in a data file, already worded as "file:line: what is wrong".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
