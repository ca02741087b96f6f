#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// File steps for saving that survive a crash or a power cut. Each throws std::system_error with the
// path and the reason.
namespace Engine {

/// The whole file, or nothing when it does not exist.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file);

/// Writes and syncs the file, replacing what it held. A file left half written is removed.
void WriteFileSynced(const std::filesystem::path& file, std::string_view text);

/// Makes `to` a hard link to `from`, or a synced copy where the file system has no hard links.
/// `to` must not exist.
void DuplicateFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Replaces `to` in one step.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// Makes the folder's entries, such as a rename into it, reach the disk.
void SyncFolder(const std::filesystem::path& folder);

}  // namespace Engine
