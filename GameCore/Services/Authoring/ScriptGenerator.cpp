/*
 * Makes source text by plain text substitution in a template and in the path it belongs to.
 * `Generate` marks the generator as done in a list shared by the whole run, fills in its own file,
 * then recurses into its dependencies and merges their files with its own. To generate again
 * within the same run, `ValidateGeneratedScripts` must clear that list first. `ParseKeys` fills
 * the stored keys that the key queries later return.
 */
#include "GameCore/Services/Authoring/ScriptGenerator.h"

#include <algorithm>
#include <memory>
#include <regex>

#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"

namespace GameCore::CodeGeneration {
namespace {

/// The generators that have generated in this run; held in the run's assets, so it ends with it.
class GeneratedScripts : public Engine::Asset {
public:
    static std::vector<Engine::Ref<ScriptGenerator>>& List() {
        static Engine::Ref<GeneratedScripts> state;
        if (!state) {
            auto made = std::make_unique<GeneratedScripts>();
            // The reference is taken before the move, since `made` is empty afterwards and the
            // run's assets own the object.
            state = made.get();
            Engine::Runtime::Current().Assets().Add(std::move(made),
                                                    "GameCore/CodeGeneration/GeneratedScripts");
        }
        return state->generated;
    }

    std::vector<Engine::Ref<ScriptGenerator>> generated;
};

// The search resumes after the inserted text, so a replacement that contains `from` can't loop:
// "a" to "aa" turns "aba" into "aabaa". An empty `from` would match everywhere and never finish,
// hence the early return.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void AddDistinct(std::vector<std::string>& keys, const std::vector<std::string>& more) {
    for (const std::string& key : more) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
}

}  // namespace

void ScriptGenerator::Describe(Engine::Type<ScriptGenerator>& type) {
    type.Field("_template", &ScriptGenerator::_template)
        .Field("pathTemplate", &ScriptGenerator::pathTemplate)
        .Field("_keys", &ScriptGenerator::_keys)
        .Field("_dependies", &ScriptGenerator::_dependies)
        .Operation("ParseKeys", &ScriptGenerator::ParseKeys)
        .Operation("PrintAllKeys", &ScriptGenerator::PrintAllKeys)
        .Operation("FixPath", &ScriptGenerator::FixPath)
        .Operation("GetKeysWithdependies", &ScriptGenerator::GetKeysWithdependies)
        .Property("Keys", &ScriptGenerator::Keys)
        .Property("Dependies", &ScriptGenerator::Dependies);
}

std::vector<ScriptGenerator*> ScriptGenerator::Dependies() const {
    std::vector<ScriptGenerator*> others;
    for (const auto& dependency : _dependies) {
        // Empty references are dropped here, so callers can use each pointer untested.
        if (dependency && dependency.Get() != this) others.push_back(dependency.Get());
    }
    return others;
}

void ScriptGenerator::ParseKeys() {
    // A key is capitals around a single underscore between dollar signs: "$TYPE_NAME$" matches,
    // "$Name$" and "$A_B_C$" don't.
    static const std::regex key(R"(\$[A-Z]*_[A-Z]*\$)");
    const std::string& text = _template->Text();
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it)
        AddDistinct(found, {it->str()});
    // The list is replaced whole, so keys gone from the template drop out.
    _keys = std::move(found);
    EngineExtensions::Save(*this);
}

void ScriptGenerator::ValidateGeneratedScripts() {
    GeneratedScripts::List().clear();
}

ScriptGenerator::Files ScriptGenerator::Generate(const KeyValues& keySelector) {
    auto& generated = GeneratedScripts::List();
    if (std::find(generated.begin(), generated.end(), Engine::Ref<ScriptGenerator>(this)) != generated.end())
        return {};
    // Marked before the dependencies are visited: if A and B depend on each other, A calls B, B
    // calls A again, and that inner call returns nothing, which ends the recursion.
    generated.emplace_back(this);

    std::string path = Engine::Runtime::Current().GetOptions().resources.string() + pathTemplate;
    std::string text = _template->Text();
    // Pairs apply in order, so a value that contains a later key has that key replaced too. A
    // value "Game.Core" becomes "Game/Core" in the path but stays dotted in the text.
    for (const auto& [key, value] : keySelector) {
        path = ReplaceAll(path, key, ReplaceAll(value, ".", "/"));
        text = ReplaceAll(text, key, value);
    }
    // Runs after the given values, so a "$SCRIPT_NAME$" supplied by the caller wins over the
    // asset's name. The text gets no such fallback.
    path = ReplaceAll(path, "$SCRIPT_NAME$", Name());

    Files files{{path, text}};
    for (ScriptGenerator* dependency : Dependies()) {
        // `emplace` keeps an existing entry, so on equal paths the file added first stays, this
        // generator's own before all.
        for (auto& [otherPath, otherText] : dependency->Generate(keySelector))
            files.emplace(otherPath, otherText);
    }
    return files;
}

// Reads stored keys, its own first and then those of its direct dependencies, so `_keys` must be
// filled in each of them beforehand.
std::vector<std::string> ScriptGenerator::GetKeysWithdependies() const {
    std::vector<std::string> keys;
    AddDistinct(keys, _keys);
    for (const ScriptGenerator* dependency : Dependies())
        AddDistinct(keys, dependency->Keys());
    return keys;
}

void ScriptGenerator::PrintAllKeys() const {
    DebugStringExtensions::Log(&_keys, true);
}

// The result still contains the searched text, so each further call inserts another "GameCore/".
void ScriptGenerator::FixPath() {
    pathTemplate =
        ReplaceAll(pathTemplate, "/$NAMESPACE_NAME$/Scripts/", "/$NAMESPACE_NAME$/Scripts/GameCore/");
}

}  // namespace GameCore::CodeGeneration
