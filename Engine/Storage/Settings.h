#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
namespace Engine {
class Settings {
public:
    explicit Settings(std::filesystem::path) {}
    static Settings InMemory() { return Settings({}); }
    int GetInt(std::string_view key, int fallback = 0) const {
        auto it = _i.find(std::string(key));
        return it == _i.end() ? fallback : it->second;
    }
    float GetFloat(std::string_view key, float fallback = 0) const {
        auto it = _f.find(std::string(key));
        return it == _f.end() ? fallback : it->second;
    }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        auto it = _s.find(std::string(key));
        return it == _s.end() ? fallback : it->second;
    }
    void SetInt(std::string_view key, int value) { _i[std::string(key)] = value; }
    void SetFloat(std::string_view key, float value) { _f[std::string(key)] = value; }
    void SetString(std::string_view key, std::string value) { _s[std::string(key)] = value; }
    bool HasKey(std::string_view key) const {
        return _i.count(std::string(key)) || _f.count(std::string(key)) || _s.count(std::string(key));
    }
    void DeleteKey(std::string_view key) {
        _i.erase(std::string(key));
        _f.erase(std::string(key));
        _s.erase(std::string(key));
    }
    bool Flush() { return true; }
    void Tick(std::chrono::steady_clock::time_point) {}

private:
    std::map<std::string, int> _i;
    std::map<std::string, float> _f;
    std::map<std::string, std::string> _s;
};
}  // namespace Engine
#include <stdexcept>
namespace Engine {
class SettingsInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
}  // namespace Engine
