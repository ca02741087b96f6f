/*
 * Keeps typed values in a sorted map and decides when they go to disk. Setters go through Store,
 * which marks the object dirty only on a real change, and getters go through Read, which never
 * converts between types. Tick starts the clock when it first sees the dirty mark and calls Flush
 * once the delay has passed. Flush drops the mark after Save succeeds, or at once when there is no
 * folder.
 */
#include "Engine/Storage/Settings.h"

#include <cmath>

#include "Engine/Json/Utf8.h"
#include "Engine/Log/Log.h"

namespace Engine {
namespace {

constexpr auto kFlushDelay = std::chrono::seconds(5);

std::string_view TypeName(std::size_t valueIndex) {
    // The names must stay in the order of the alternatives in Value, because the variant's index
    // picks one.
    static constexpr std::string_view kNames[] = {"an integer", "a float", "a string"};
    return kNames[valueIndex];
}

void CheckUtf8(std::string_view text, std::string_view what) {
    if (!IsValidUtf8(text)) {
        throw std::invalid_argument("a setting's " + std::string(what) + " must be valid UTF-8");
    }
}

}  // namespace

Settings Settings::InMemory() {
    return Settings();
}

Settings::~Settings() {
    Flush();
}

template <class T>
T Settings::Read(std::string_view key, T fallback) const {
    auto found = _values.find(key);
    if (found == _values.end()) {
        return fallback;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    // The insert succeeds only the first time, so a key read on every frame logs one line until
    // Store changes its value.
    if (_warnedKeys.insert(found->first).second) {
        Log::Warning("the setting \"" + found->first + "\" holds " +
                     std::string(TypeName(found->second.index())) + ", not " +
                     std::string(TypeName(Value(T{}).index())) + "; reading the default instead");
    }
    return fallback;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    return Read(key, fallback);
}
float Settings::GetFloat(std::string_view key, float fallback) const {
    return Read(key, fallback);
}
std::string Settings::GetString(std::string_view key, std::string fallback) const {
    return Read(key, std::move(fallback));
}

void Settings::Store(std::string_view key, Value value) {
    CheckUtf8(key, "key");
    auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        // Variants holding different types compare unequal, so replacing the integer 1 with the
        // float 1 counts as a change.
        found->second = std::move(value);
    } else {
        return;
    }
    // The new value may have another type, so a later mismatch gets its own warning.
    if (auto warned = _warnedKeys.find(key); warned != _warnedKeys.end()) {
        _warnedKeys.erase(warned);
    }
    _dirty = true;
}

void Settings::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    // NaN is unequal even to itself, so Store would see a change on every call, and JSON has no
    // number for NaN or infinity.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("the setting \"" + std::string(key) + "\" cannot hold NaN or infinity");
    }
    Store(key, value);
}

void Settings::SetString(std::string_view key, std::string value) {
    CheckUtf8(value, "text");
    Store(key, std::move(value));
}

bool Settings::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void Settings::DeleteKey(std::string_view key) {
    if (auto found = _values.find(key); found != _values.end()) {
        _values.erase(found);
        _dirty = true;
    }
}

void Settings::DeleteAll() {
    if (!_values.empty()) {
        _values.clear();
        _dirty = true;
    }
}

std::vector<std::string> Settings::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values) {
        keys.push_back(key);
    }
    return keys;
}

bool Settings::Flush() {
    if (!_dirty) {
        return true;
    }
    if (_folder) {
        try {
            Save();
        } catch (const std::exception& error) {
            if (!_failing) {
                Log::Error("could not save settings to " + File().string() + ": " + error.what());
                _failing = true;
            }
            // Both _dirty and _dirtySince are left as they are, which is what makes the next Tick
            // or Flush try again.
            return false;
        }
        if (_failing) {
            Log::Info("saved settings to " + File().string() + " after all");
            _failing = false;
        }
    }
    _dirty = false;
    _dirtySince.reset();
    return true;
}

void Settings::Tick(std::chrono::steady_clock::time_point now) {
    if (!_dirty) {
        return;
    }
    // Later changes do not push the deadline back: if the first is seen at 10 s, the flush comes
    // at 15 s even when another change arrives at 14 s.
    if (!_dirtySince) {
        _dirtySince = now;
    }
    if (_failing || now - *_dirtySince >= kFlushDelay) {
        Flush();
    }
}

}  // namespace Engine
