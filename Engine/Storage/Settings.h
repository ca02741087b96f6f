#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Storage/FileLock.h"

namespace Engine {

/// Another process has the save folder open.
class SettingsInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's progress: a flat store of integers, floats and strings under text keys, kept in
/// settings.json in the save folder. Each value keeps its type; reading a key as another type gives
/// the default. Changes are written on Flush, or by Tick once they are five seconds old, in a way that
/// leaves a complete settings.json at every moment; the file before stays as settings.json.bak.
/// For the main thread only.
class Settings {
public:
    /// Opens the folder, creating it when missing, and holds it for the lifetime of the object.
    /// A damaged file is set aside and the backup read instead; a folder that cannot be written to
    /// is reported by Flush. Throws SettingsInUse when another Settings holds the folder.
    explicit Settings(std::filesystem::path folder);
    /// Writes nothing to disk.
    static Settings InMemory();
    /// Flushes what is left.
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    // Keys and strings must be valid UTF-8 and floats finite, or these throw std::invalid_argument.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// In key order.
    std::vector<std::string> Keys() const;

    /// Whether there are changes not yet on disk.
    bool Dirty() const { return _dirty; }
    /// Writes the changes now. Never throws: a failure is logged once, the values stay in memory,
    /// and the write is tried again on the next Tick or Flush. Returns whether all is on disk.
    bool Flush();
    /// Called between frames: flushes changes that have waited five seconds since the first Tick
    /// that saw them, and at once after a failed write.
    void Tick(std::chrono::steady_clock::time_point now);

private:
    using Value = std::variant<int, float, std::string>;
    enum class LoadResult { Loaded, Missing, Damaged };

    Settings() = default;

    template <class T>
    T Read(std::string_view key, T fallback) const;
    void Store(std::string_view key, Value value);

    std::filesystem::path File(std::string_view suffix = {}) const;
    void Load();
    /// `fallback` says, for the log, what happens when the file is damaged.
    LoadResult LoadFile(const std::filesystem::path& file, std::string_view fallback);
    /// Renames a damaged file to FILE.damaged, or FILE.damaged.N when that is taken.
    std::filesystem::path MoveAside(const std::filesystem::path& file);
    /// Moves a damaged file aside and logs it.
    void SetAside(const std::filesystem::path& file, std::string_view reason, std::string_view fallback);
    void Save();

    std::optional<std::filesystem::path> _folder;  // none in memory
    FileLock _lock;
    std::map<std::string, Value, std::less<>> _values;
    mutable std::set<std::string, std::less<>> _warnedKeys;  // read with the wrong type, warned once
    bool _dirty = false;
    std::optional<std::chrono::steady_clock::time_point> _dirtySince;
    bool _failing = false;      // the last write failed and was logged
    bool _mainDamaged = false;  // settings.json is damaged and could not be set aside yet
};

}  // namespace Engine
