#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Data/LoadContext.h"

namespace Engine {

class Template;

/// The assets under Resources/: each file loads once, when something first names it, and its assets
/// stay for the run. An asset's path is its file's without the ending, followed by "/Name" for one
/// of several under `assets:`.
class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path resources);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    const std::filesystem::path& Resources() const { return _resources; }

    /// Finds or loads the asset at a path, within a batch of loading. `$Engine/Application` is
    /// always there, with or without a file.
    Asset* Find(std::string_view path, LoadContext& context, const DataNode* where);
    /// Loads on its own: every fault of the batch is thrown at once as a DataError.
    Asset& Load(std::string_view path);
    template <class T>
    T& Load(std::string_view path) {
        Asset& asset = Load(path);
        if (auto* typed = dynamic_cast<T*>(&asset)) return *typed;
        throw DataError("asset '" + std::string(path) + "' is not of the expected type");
    }
    /// An asset made in code, owned by the database from now on.
    Asset& Add(std::unique_ptr<Asset> asset, std::string path);

    /// Runs Validated on assets read since the last call, then enables them.
    void EnableNew();
    /// Disables every enabled asset, as at quit.
    void DisableAll();

    /// Every data file under Resources/, as paths without ending (scenes excluded).
    std::vector<std::string> AllFiles() const;
    /// Reads one file (a path without ending) if it was not read yet.
    void LoadFile(const std::string& filePath, LoadContext& context);
    /// The file an asset came from, and the assets of one file in their order.
    std::string FileOf(const Asset& asset) const;
    std::vector<Asset*> AssetsOfFile(std::string_view filePath) const;

private:
    void ReadAssetFile(const DataNode& root, const std::string& filePath, LoadContext& context);
    Asset* Create(const std::string& path, const DataNode& node, LoadContext& context);

    std::filesystem::path _resources;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> _assets;
    std::set<std::string, std::less<>> _filesLoaded;
    std::vector<Asset*> _fresh;
    std::map<std::string, std::vector<Asset*>, std::less<>> _byFile;
    std::vector<Asset*> _enabledOrder;
};

}  // namespace Engine
