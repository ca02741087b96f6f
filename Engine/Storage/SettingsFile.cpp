// Reading and writing settings.json, and what to do when it is damaged.
#include <cmath>
#include <limits>
#include <system_error>

#include "Engine/Json/Json.h"
#include "Engine/Log/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Settings.h"

namespace Engine {
namespace {

/// Nothing when the member cannot be a setting; `problem` then says why. `Value` is the settings' own.
template <class Value>
std::optional<Value> ToValue(const Json& json, std::string& problem) {
    switch (json.Type()) {
        case JsonType::Integer:
            if (json.AsInt() >= std::numeric_limits<int>::min() &&
                json.AsInt() <= std::numeric_limits<int>::max()) {
                return Value(static_cast<int>(json.AsInt()));
            }
            problem = "the integer does not fit in an int";
            return std::nullopt;
        case JsonType::Float:
            // The range is checked before the cast, since converting a value beyond it is
            // undefined. For example, 1e39 is refused because the largest float is about 3.4e38.
            // NaN fails the comparison and is refused too.
            if (std::abs(json.AsFloat()) <= std::numeric_limits<float>::max()) {
                return Value(static_cast<float>(json.AsFloat()));
            }
            problem = "the number does not fit in a float";
            return std::nullopt;
        case JsonType::String:
            return Value(json.AsString());
        default:
            problem = std::string(JsonTypeName(json.Type())) + " is not a setting value";
            return std::nullopt;
    }
}

}  // namespace

Settings::Settings(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::error_code ignored;
    std::filesystem::create_directories(*_folder, ignored);  // if that fails, saving says so
    bool busy = false;
    try {
        // The lock is tried before Load, because loading may rename damaged files and must not do
        // so in a folder another game holds.
        busy = !_lock.TryLock(*_folder / "settings.lock");
    } catch (const std::system_error&) {
        // The folder cannot be written to, so there is nothing to guard yet; Save tries again.
    }
    if (busy) {
        // Leaving the constructor this way means the destructor never runs, so nothing is flushed
        // into the other game's folder.
        throw SettingsInUse("another game is using the save folder " + _folder->string());
    }
    Load();
}

std::filesystem::path Settings::File(std::string_view suffix) const {
    // Needs a folder. Settings kept in memory do not get here, because Flush checks for one before
    // it saves or names the file.
    return *_folder / ("settings.json" + std::string(suffix));
}

void Settings::Load() {
    std::error_code ignored;
    // Looked up before the main file is read, so that the log line about damage can say what
    // happens next.
    bool backupExists = std::filesystem::exists(File(".bak"), ignored);
    switch (LoadFile(File(), backupExists ? "reading the backup instead" : "starting with no settings")) {
        case LoadResult::Loaded:
            return;
        case LoadResult::Missing:
            if (!backupExists) {
                return;
            }
            Log::Warning(File().string() + " is missing; reading the backup instead");
            break;
        case LoadResult::Damaged:
            break;
    }
    // After damage with no backup this returns Missing, and the store stays empty and not dirty.
    if (LoadFile(File(".bak"), "starting with no settings") == LoadResult::Loaded) {
        _dirty = true;  // so that settings.json is there again soon
    }
}

Settings::LoadResult Settings::LoadFile(const std::filesystem::path& file, std::string_view fallback) {
    Json json;
    // The values are touched only after the whole text has parsed, so a Damaged result leaves
    // nothing half loaded behind. A file that exists but fails to read counts as damaged as well.
    try {
        std::optional<std::string> text = ReadFileIfPresent(file);
        if (!text) {
            return LoadResult::Missing;
        }
        json = Json::Parse(*text);
        if (!json.IsObject()) {
            throw JsonError("the text is not a JSON object");
        }
    } catch (const std::exception& error) {
        SetAside(file, error.what(), fallback);
        return LoadResult::Damaged;
    }
    for (const JsonMember& member : json.Members()) {
        std::string problem;
        if (std::optional<Value> value = ToValue<Value>(member.value, problem)) {
            // If a key is listed twice, the later value wins.
            _values.insert_or_assign(member.key, std::move(*value));
        } else {
            // A dropped setting does not spoil the rest of the file. It is gone from memory,
            // though, so the next Save writes the file without it.
            Log::Warning("dropped the setting \"" + member.key + "\" from " + file.string() + ": " + problem);
        }
    }
    return LoadResult::Loaded;
}

std::filesystem::path Settings::MoveAside(const std::filesystem::path& file) {
    std::filesystem::path target = file.string() + ".damaged";
    std::error_code error;
    // RenameFile replaces its target, so a free name is needed to keep earlier damaged files:
    // first .damaged, then .damaged.1, then .damaged.2.
    for (int n = 1; std::filesystem::exists(target, error); ++n) {
        target = file.string() + ".damaged." + std::to_string(n);
    }
    RenameFile(file, target);
    return target;
}

void Settings::SetAside(const std::filesystem::path& file, std::string_view reason,
                        std::string_view fallback) {
    std::string what = "settings file " + file.string() + " is damaged (" + std::string(reason) + "); ";
    try {
        std::filesystem::path target = MoveAside(file);
        Log::Error(what + "set it aside as " + target.filename().string() + ", " + std::string(fallback));
    } catch (const std::system_error& error) {
        // Only the main file has to be remembered, because Save would otherwise turn it into the
        // new backup.
        if (file == File()) {
            _mainDamaged = true;
        }
        Log::Error(what + "could not set it aside (" + error.what() + "), " + std::string(fallback));
    }
}

void Settings::Save() {
    std::error_code error;
    std::filesystem::create_directories(*_folder, error);
    if (error) {
        throw std::system_error(error, "cannot create the folder " + _folder->string());
    }
    // Asked for on every save, because the constructor goes on without the lock when the folder
    // could not be written to.
    if (!_lock.TryLock(*_folder / "settings.lock")) {
        throw std::runtime_error("another game is using the save folder " + _folder->string());
    }
    Json object = Json::Object();
    for (const auto& [key, value] : _values) {
        object.Set(key, std::visit([](const auto& v) { return Json(v); }, value));
    }
    // The new text is complete and synced under another name before any existing file is touched,
    // so a full disk or a crash here costs nothing already saved.
    WriteFileSynced(File(".tmp"), object.Dump(2) + "\n");
    // The damaged file must not replace the good backup. If moving it fails, the exception leaves
    // the flag set and the next Save tries again.
    if (_mainDamaged) {
        MoveAside(File());
        _mainDamaged = false;
    } else if (std::filesystem::exists(File(), error)) {
        // DuplicateFile needs a free name, so a leftover from an interrupted save is removed
        // first. Going through .bak.tmp lets the rename swap the backup in one step, so the old
        // one is there until the new one is ready.
        std::filesystem::remove(File(".bak.tmp"), error);
        DuplicateFile(File(), File(".bak.tmp"));
        RenameFile(File(".bak.tmp"), File(".bak"));
    }
    // Last of the renames. A crash before it leaves either the old settings.json, or none after a
    // damaged one was moved aside, and then Load turns to the backup.
    RenameFile(File(".tmp"), File());
    SyncFolder(*_folder);
}

}  // namespace Engine
