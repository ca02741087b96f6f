#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tests {

/// A new empty folder under the system's temporary folder, removed with all it holds at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Files by their path inside the folder; writing creates missing folders.
    void Write(const std::filesystem::path& file, std::string_view text) const;
    /// Throws when the file cannot be read.
    std::string Read(const std::filesystem::path& file) const;
    bool Has(const std::filesystem::path& file) const { return std::filesystem::exists(_path / file); }

private:
    std::filesystem::path _path;
};

}  // namespace Tests
