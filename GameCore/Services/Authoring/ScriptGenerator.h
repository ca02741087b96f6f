#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Loading/Template.h"
#include "Engine/Types/Type.h"

namespace GameCore::CodeGeneration {

/// Fills a code template with values for its keys ("$SCRIPT_NAME$", "$TYPE_NAME$") to make the
/// source files of one class of a family, and those of the generators it depends on. It hands back
/// the files' paths and texts; writing them is the authoring tool's business.
class ScriptGenerator : public Engine::Asset {
public:
    /// Keys and their values, in the order they are applied.
    using KeyValues = std::vector<std::pair<std::string, std::string>>;
    /// Path to text.
    using Files = std::map<std::string, std::string>;

    static void Describe(Engine::Type<ScriptGenerator>& type);

    const std::vector<std::string>& Keys() const { return _keys; }
    /// The dependencies, without this generator should it be among them.
    std::vector<ScriptGenerator*> Dependies() const;
    /// The keys the template holds, each once, in order of first appearance.
    void ParseKeys();
    /// Forgets which generators have generated in this run.
    static void ValidateGeneratedScripts();
    /// Nothing when this generator has generated in this run already (until ValidateGeneratedScripts),
    /// so generators that depend on each other generate once each. In the path a value's dots become
    /// folders; "$SCRIPT_NAME$" left in it becomes this asset's name.
    Files Generate(const KeyValues& keySelector);
    std::vector<std::string> GetKeysWithdependies() const;
    void PrintAllKeys() const;
    /// Puts "GameCore/" after "Scripts/" in the path, for templates of the framework's own classes.
    void FixPath();

private:
    Engine::Ref<Engine::TextAsset> _template;
    std::string pathTemplate = "/$NAMESPACE_NAME$/Scripts/GameCore/$SCRIPT_NAME$/$SCRIPT_NAME$$TYPE_NAME$.h";
    std::vector<std::string> _keys;
    std::vector<Engine::Ref<ScriptGenerator>> _dependies;
};

}  // namespace GameCore::CodeGeneration
