/*
 * Loads the game's data into a windowless engine, either to check it or to change it. CheckAll
 * loads data files and scenes, gathers their faults and logs them together. RunOperation sends a
 * name starting with $ to runOnAsset and others to runOnComponent. Both load the object, run the
 * operation through call, then parse the YAML file afresh, let writeFields update its entries and
 * write it back whole. Both entry points fill the type table first, because loading and lookups by
 * name depend on it.
 */
#include "Apps/Common/Authoring.h"

#include <fstream>
#include <sstream>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Types/TypeTable.h"

namespace AlpacaGame {
namespace {

namespace fs = std::filesystem;

// Sets only the resources folder; no save folder is named, as in the game's own scene check.
Engine::Runtime::Options authoringOptions(const fs::path& resources) {
    Engine::Runtime::Options options;
    options.resources = resources;
    return options;
}

// A file that cannot be opened gives an empty string, not an exception. Binary mode leaves line
// ends as they are.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Writes the described fields of an object into `fields`, keeping those the file had and adding
/// those that differ from a new object's.
void writeFields(const Engine::TypeInfo& type, Engine::Object& object, Engine::DataNode& fields) {
    // A new object supplies the default values. A type without a create function has none to
    // compare with, so only fields already in the file are updated.
    std::unique_ptr<Engine::Object> fresh = type.create ? type.create() : nullptr;
    if (!fields.IsMap()) fields = Engine::DataNode::Map();
    for (const Engine::FieldInfo& field : type.fields) {
        Engine::DataNode now;
        field.codec->write(field.address(type.fromObject(&object)), now);
        // With a default speed of 3, a file without speed stays without it while the object has 3,
        // and gains it at 5. A file that already names speed keeps the entry even when the value
        // equals the default.
        bool keep = fields.Find(field.name) != nullptr;
        if (!keep && fresh) {
            Engine::DataNode initial;
            field.codec->write(field.address(type.fromObject(fresh.get())), initial);
            // Comparing the YAML text works for every codec without asking the field types for an
            // equality operator.
            keep = initial.ToYaml() != now.ToYaml();
        }
        if (keep) fields.Set(field.name, std::move(now));
    }
}

const Engine::OperationInfo* findOperation(const Engine::TypeInfo& type, const std::string& name) {
    // Several operations may share a name; the first that can be invoked and takes no parameters
    // is chosen.
    for (const Engine::OperationInfo* op : type.FindOperations(name)) {
        if (op->invoke && op->parameters.empty()) return op;
    }
    return nullptr;
}

bool call(Engine::Object& object, const std::string& operation) {
    const Engine::TypeInfo* type = object.GetType();
    const Engine::OperationInfo* op = type ? findOperation(*type, operation) : nullptr;
    if (!op) {
        Engine::Log::Error((type ? type->name : std::string("object")) + " has no operation '" + operation +
                           "' without arguments");
        return false;
    }
    // The operation reports failure through the log, so a grown error count is what marks it as
    // failed. The count is taken just before the call so that earlier errors, such as those from
    // loading, are not held against it.
    const size_t errorsBefore = Engine::Log::ErrorCount();
    // No arguments are passed, which is valid only because findOperation accepts nothing but
    // operations without parameters.
    op->invoke(type->fromObject(&object), nullptr);
    if (Engine::Log::ErrorCount() == errorsBefore) return true;
    Engine::Log::Error("'" + operation + "' reported errors; nothing was written");
    return false;
}

/// The entities of a tree with their active flags, to see whether an operation changed more than
/// fields, which this command cannot write back.
void describeShape(const Engine::Entity& entity, std::string& shape) {
    // An active Pen with one inactive child Hay becomes "Pen+(Hay-())". The brackets record the
    // nesting, so moving an entity to another parent changes the text as well.
    shape += entity.Name() + (entity.ActiveSelf() ? "+" : "-") + "(";
    for (const auto& child : entity.Children())
        describeShape(*child, shape);
    shape += ")";
}

std::string sceneShape(const Engine::Scene& scene) {
    std::string shape;
    for (const auto& root : scene.Roots())
        describeShape(*root, shape);
    return shape;
}

// Returns 1 without touching the file if the operation fails. The file is parsed again after the
// call, so entries that writeFields does not set stay as they were read.
int runOnAsset(const fs::path& resources, const std::string& path, const std::string& operation) {
    Engine::Runtime runtime(authoringOptions(resources));
    Engine::Asset& asset = runtime.Assets().Load(path);
    if (!call(asset, operation)) return 1;
    std::string file = runtime.Assets().FileOf(asset);
    fs::path target = resources / (file + ".yaml");
    Engine::DataNode root = Engine::DataNode::Parse(readText(target), target.string());
    // One file can hold several assets, and the operation may have changed more than the one it
    // was called on, so each asset of the file is written.
    for (Engine::Asset* each : runtime.Assets().AssetsOfFile(file)) {
        const Engine::TypeInfo& type = *each->GetType();
        Engine::DataNode* holder = &root;
        // A file with an "assets" map keeps each asset under its name; otherwise the root itself
        // holds the single asset.
        if (Engine::DataNode* many = const_cast<Engine::DataNode*>(root.Find("assets"))) {
            holder = const_cast<Engine::DataNode*>(many->Find(each->Name()));
        }
        // The holder must have exactly one member, the type name leading to the fields. An asset
        // whose entry has another form is passed over.
        if (!holder || !holder->IsMap() || holder->Members().size() != 1) continue;
        writeFields(type, *each, holder->MutableMembers().front().second);
    }
    std::ofstream(target, std::ios::binary) << root.ToYaml();
    Engine::Log::Info("wrote " + target.string());
    return 0;
}

/// The map of the entity at "/A/B" in a scene's tree.
Engine::DataNode* findEntityNode(Engine::DataNode& list, std::string_view path) {
    while (path.starts_with('/'))
        path.remove_prefix(1);
    // For "/A/B" the leading slash is dropped, "A" is matched in this list, and "/B" goes to the
    // call on A's children. Without a further slash the name is the last step and the matching
    // entity is the answer.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (Engine::DataNode& entity : list.MutableItems()) {
        const Engine::DataNode* name = entity.Find("name");
        if (!name || name->Text() != first) continue;
        if (slash == std::string_view::npos) return &entity;
        auto* children = const_cast<Engine::DataNode*>(entity.Find("children"));
        return children ? findEntityNode(*children, path.substr(slash)) : nullptr;
    }
    return nullptr;
}

int runOnComponent(const fs::path& resources, const std::string& object, const std::string& operation) {
    // Scenes/NAME:/Entity/Path:Type
    size_t first = object.find(':');
    size_t last = object.rfind(':');
    if (!object.starts_with("Scenes/") || first == last) {
        Engine::Log::Error("name a component as Scenes/NAME:/Entity/Path:Type, not '" + object + "'");
        return 2;
    }
    std::string scene = object.substr(7, first - 7);
    std::string entityPath = object.substr(first + 1, last - first - 1);
    std::string typeName = object.substr(last + 1);
    const Engine::TypeInfo* type = Engine::TypeTable::FindByName(typeName);
    Engine::Runtime runtime(authoringOptions(resources));
    runtime.LoadScene(scene);
    Engine::Entity* entity = runtime.ActiveScene().Find(entityPath);
    Engine::Component* component = nullptr;
    for (const auto& each : entity&& type ? entity->Components() : decltype(entity->Components()){}) {
        // IsA also accepts derived types, so a component can be named by its base type.
        if (each->GetType() && each->GetType()->IsA(*type)) component = each.get();
    }
    if (!component) {
        Engine::Log::Error("no " + typeName + " at " + entityPath + " in scene " + scene);
        return 2;
    }
    // The shape is taken before the call because only field values can go back into the file; a
    // difference afterwards stops the write.
    const std::string shapeBefore = sceneShape(runtime.ActiveScene());
    if (!call(*component, operation)) return 1;
    if (sceneShape(runtime.ActiveScene()) != shapeBefore) {
        Engine::Log::Error(
            "'" + operation +
            "' made, removed or switched entities, which cannot be written into the scene file; "
            "nothing was written");
        return 1;
    }
    fs::path target = resources / "Scenes" / (scene + ".yaml");
    Engine::DataNode root = Engine::DataNode::Parse(readText(target), target.string());
    auto* entities = const_cast<Engine::DataNode*>(root.Find("entities"));
    Engine::DataNode* node = entities ? findEntityNode(*entities, entityPath) : nullptr;
    auto* components = node ? const_cast<Engine::DataNode*>(node->Find("components")) : nullptr;
    for (Engine::DataNode& entry : components ? components->MutableItems() : root.MutableItems()) {
        if (!entry.IsMap() || entry.Members().size() != 1) continue;
        const Engine::TypeInfo* written = Engine::TypeTable::FindByName(entry.Members().front().first);
        // Compares with the component's own type, not the type name given, which may be that of a
        // base.
        if (written != component->GetType()) continue;
        writeFields(*written, *component, entry.MutableMembers().front().second);
        std::ofstream(target, std::ios::binary) << root.ToYaml();
        Engine::Log::Info("wrote " + target.string());
        return 0;
    }
    // Reached when the scene's own file has no matching entry to update, so nothing has been
    // written.
    Engine::Log::Error("the component comes from a template; run the operation on the template's file");
    return 1;
}

}  // namespace

// Returns 2 without a resources folder, 1 if there are faults and 0 otherwise. Faults do not stop
// the run early: they are collected from all files and scenes and logged at the end.
int CheckAll(const fs::path& resources) {
    RegisterAllTypes();
    if (!fs::is_directory(resources)) {
        Engine::Log::Error("no Resources folder at " + resources.string());
        return 2;
    }
    Engine::Runtime runtime(authoringOptions(resources));
    Engine::LoadContext context(&runtime.Assets());
    std::vector<std::string> files = runtime.Assets().AllFiles();
    for (const std::string& file : files)
        runtime.Assets().LoadFile(file, context);
    // Deferred work runs once all files have been loaded through the shared context, and the
    // errors are read after it so that faults found there are included.
    context.RunDeferred();
    std::vector<std::string> faults = context.Errors();
    size_t scenes = 0;
    if (fs::is_directory(resources / "Scenes")) {
        for (const auto& entry : fs::directory_iterator(resources / "Scenes")) {
            // Other files in the folder are skipped. The stem is the scene's name: "Game.yaml" is
            // checked as "Game".
            if (entry.path().extension() != ".yaml") continue;
            ++scenes;
            for (std::string& fault : runtime.CheckScene(entry.path().stem().string()))
                faults.push_back(fault);
        }
    }
    for (const std::string& fault : faults)
        Engine::Log::Error(fault);
    if (!faults.empty()) return 1;
    Engine::Log::Info("checked " + std::to_string(files.size()) + " data files and " +
                      std::to_string(scenes) + " scenes: no faults");
    return 0;
}

int RunOperation(const fs::path& resources, const std::string& object, const std::string& operation) {
    RegisterAllTypes();
    try {
        // The $ only marks an asset and is cut off before loading. Exceptions from loading or from
        // the operation end in the handler below, as a logged error and exit code 1.
        if (object.starts_with('$')) return runOnAsset(resources, object.substr(1), operation);
        return runOnComponent(resources, object, operation);
    } catch (const std::exception& e) {
        Engine::Log::Error(e.what());
        return 1;
    }
}

}  // namespace AlpacaGame
