/*
 * Finds, loads and owns assets by path. Find calls LoadFile, which reads a file into assets
 * through ReadAssetFile and Create, and Add files each one in _assets and queues it in _fresh.
 * Loading and enabling are separate: a batch is read first, its deferred work is run on the
 * LoadContext, and EnableNew then wakes the queue. Load does all of this in one call, while Find
 * and LoadFile leave the later steps to whoever holds the context.
 */
#include "Engine/Loading/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Engine/App/Application.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Loading/EntityReader.h"
#include "Engine/Loading/Template.h"
#include "Engine/Services/Ads/Advertising.h"
#include "Engine/Types/TypeTable.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The order is the priority: with both notes.txt and notes.json present, "notes" is the .txt.
const char* const textEndings[] = {".txt", ".tsv", ".csv", ".json"};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

AssetDatabase::AssetDatabase(fs::path resources) : _resources(std::move(resources)) {}

// Everything is disabled while all the assets still exist, and destroyed after that.
AssetDatabase::~AssetDatabase() {
    DisableAll();
    for (auto& [path, asset] : _assets)
        Lifecycle::DestroyNow(*asset);
}

Asset* AssetDatabase::Find(std::string_view path, LoadContext& context, const DataNode* where) {
    if (auto it = _assets.find(path); it != _assets.end()) return it->second.get();
    // "A/B/C" is the file A/B/C, or the asset C of the file A/B.
    std::string file(path);
    if (!_filesLoaded.contains(file)) LoadFile(file, context);
    if (auto it = _assets.find(path); it != _assets.end()) return it->second.get();
    size_t slash = path.rfind('/');
    if (slash != std::string_view::npos) {
        std::string owner(path.substr(0, slash));
        if (!_filesLoaded.contains(owner)) LoadFile(owner, context);
        if (auto it = _assets.find(path); it != _assets.end()) return it->second.get();
    }
    // Tried after the files, so a data file at the same path wins. Add stores the new asset, and
    // the next call finds it at the first lookup.
    if (path == "Engine/Application") return &Add(std::make_unique<Application>(), std::string(path));
    if (path == "Engine/Advertising") return &Add(std::make_unique<Advertising>(), std::string(path));
    std::string message = "no asset '$" + std::string(path) + "' under " + _resources.string();
    if (where) {
        context.Error(*where, message);
    } else {
        context.Error(message);
    }
    return nullptr;
}

Asset& AssetDatabase::Load(std::string_view path) {
    LoadContext context(this);
    Asset* asset = Find(path, context, nullptr);
    // Deferred work can report errors of its own, so it runs before the check. Find reports an
    // error whenever it returns null, and the throw below comes before the asset is dereferenced.
    context.RunDeferred();
    if (context.Failed()) {
        std::string all;
        for (const std::string& e : context.Errors())
            all += (all.empty() ? "" : "\n") + e;
        throw DataError(all);
    }
    EnableNew();
    return *asset;
}

Asset& AssetDatabase::Add(std::unique_ptr<Asset> asset, std::string path) {
    Asset& raw = *asset;
    raw._path = path;
    // "UI/Button" gives "Button". Without a slash rfind returns npos, and npos + 1 wraps to 0,
    // which keeps the whole path.
    if (raw.Name().empty()) raw.SetName(path.substr(path.rfind('/') + 1));
    _assets[std::move(path)] = std::move(asset);
    _fresh.push_back(&raw);
    return raw;
}

void AssetDatabase::LoadFile(const std::string& filePath, LoadContext& context) {
    if (_filesLoaded.contains(filePath)) return;
    // Marked before reading, so assets that refer back to their own file do not start it again. A
    // missing or faulty file is also tried just once.
    _filesLoaded.insert(filePath);
    fs::path yaml = _resources / (filePath + ".yaml");
    if (fs::is_regular_file(yaml)) {
        std::string shown = (fs::path("Resources") / (filePath + ".yaml")).string();
        try {
            // A DataError becomes an entry in the context, which lets the rest of the batch load
            // and report its faults too.
            ReadAssetFile(context.Parse(readFile(yaml), shown), filePath, context);
        } catch (const DataError& e) {
            context.Error(e.what());
        }
        return;
    }
    for (const char* ending : textEndings) {
        fs::path text = _resources / (filePath + ending);
        if (!fs::is_regular_file(text)) continue;
        auto asset = std::make_unique<TextAsset>();
        asset->SetText(readFile(text));
        _byFile[filePath].push_back(&Add(std::move(asset), filePath));
        return;
    }
    // A sound without a data file of its own is a clip with every setting as it comes.
    if (fs::is_regular_file(_resources / (filePath + ".wav")))
        _byFile[filePath].push_back(&Add(std::make_unique<AudioClip>(), filePath));
}

// A file takes one of three shapes: `entity` makes a template, `assets` holds several named
// assets, and otherwise the whole document is one asset. `entity` is looked for first.
void AssetDatabase::ReadAssetFile(const DataNode& root, const std::string& filePath, LoadContext& context) {
    if (const DataNode* entity = root.Find("entity")) {
        auto made = std::make_unique<Template>();
        Template& asset = *made;
        // Added before its entity is read, so a reference to the template's own path from inside
        // finds it. `asset` stays valid because the move hands over the pointer, not the object.
        _byFile[filePath].push_back(&Add(std::move(made), filePath));
        // A template resolves on its own, so copies made from it see finished references.
        LoadContext own(this);
        Entity* top = EntityReader::ReadEntity(*entity, asset.Holding(), nullptr, own);
        own.RunDeferred();
        // The template's errors sit in its own context and must be passed on for the outer batch
        // to see them.
        for (const std::string& e : own.Errors())
            context.Error(e);
        if (top) asset.SetRoot(*top);
        if (!top) context.Error(root, "the template has no entity");
        return;
    }
    if (const DataNode* assets = root.Find("assets")) {
        if (!assets->IsMap()) {
            context.Error(*assets, "'assets' is a map of names to 'TypeName: {fields}'");
            return;
        }
        for (const auto& [name, node] : assets->Members()) {
            // "Click" in the file "UI/Sounds" gets the path "UI/Sounds/Click". An entry that
            // cannot be made is skipped and the others still load.
            if (Asset* asset = Create(filePath + "/" + name, node, context))
                _byFile[filePath].push_back(asset);
        }
        return;
    }
    if (Asset* asset = Create(filePath, root, context)) _byFile[filePath].push_back(asset);
}

// Searches every file's list. The result is empty for assets added from code, since Add does not
// touch _byFile.
std::string AssetDatabase::FileOf(const Asset& asset) const {
    for (const auto& [file, assets] : _byFile) {
        if (std::find(assets.begin(), assets.end(), &asset) != assets.end()) return file;
    }
    return {};
}

std::vector<Asset*> AssetDatabase::AssetsOfFile(std::string_view filePath) const {
    auto it = _byFile.find(filePath);
    return it == _byFile.end() ? std::vector<Asset*>{} : it->second;
}

Asset* AssetDatabase::Create(const std::string& path, const DataNode& node, LoadContext& context) {
    std::unique_ptr<Object> object =
        EntityReader::ReadObject(node, static_cast<int>(TypeKind::Asset), context);
    if (!object) return nullptr;
    // The cast relies on ReadObject having been asked for the asset kind.
    auto* asset = static_cast<Asset*>(object.release());
    asset->SetName(path.substr(path.rfind('/') + 1));
    return &Add(std::unique_ptr<Asset>(asset), path);
}

void AssetDatabase::EnableNew() {
    // The queue is taken away first, because Validated or Enabled may load more assets and grow
    // _fresh during the loops. The whole batch is validated before any of it is enabled.
    std::vector<Asset*> fresh = std::move(_fresh);
    _fresh.clear();
    for (Asset* asset : fresh)
        Lifecycle::Guard("Validated", asset, [asset] { asset->Validated(); });
    for (Asset* asset : fresh) {
        if (asset->IsDestroyed() || asset->_enabled) continue;
        asset->_enabled = true;
        _enabledOrder.push_back(asset);
        Lifecycle::Guard("Enabled", asset, [asset] { asset->Enabled(); });
    }
}

// Runs in reverse order of enabling. The list is emptied at the end, so the destructor's call does
// nothing after an earlier one.
void AssetDatabase::DisableAll() {
    for (auto it = _enabledOrder.rbegin(); it != _enabledOrder.rend(); ++it) {
        Asset* asset = *it;
        if (asset->IsDestroyed() || !asset->_enabled) continue;
        asset->_enabled = false;
        Lifecycle::Guard("Disabled", asset, [asset] { asset->Disabled(); });
    }
    _enabledOrder.clear();
}

std::vector<std::string> AssetDatabase::AllFiles() const {
    std::vector<std::string> files;
    if (!fs::is_directory(_resources)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(_resources)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".yaml") continue;
        fs::path relative = fs::relative(entry.path(), _resources);
        // Compares the first folder only: "Scenes/Main.yaml" is left out, "UI/Scenes/Main.yaml" is
        // kept.
        if (*relative.begin() == "Scenes" || relative == "Build.yaml") continue;  // not assets
        files.push_back(relative.replace_extension().generic_string());
    }
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Engine
