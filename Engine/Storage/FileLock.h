#pragma once

#include <filesystem>

namespace Engine {

/// An exclusive advisory lock (flock) on a file, held until destruction. Two locks conflict even
/// within one process, since each opens the file anew.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// Creates the file when missing. False when someone else holds the lock; throws std::system_error
    /// when the file cannot be opened.
    bool TryLock(const std::filesystem::path& file);
    bool Held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

}  // namespace Engine
