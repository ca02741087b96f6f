/*
 * Reads, writes, copies and renames files so that failures throw std::system_error and written
 * data reaches the disk. Descriptor owns each open file, and WriteAll and the read loop deal with
 * partial and interrupted calls. A new or renamed entry is itself made lasting by SyncFolder on
 * its folder.
 */
#include "Engine/Storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Engine {
namespace {

[[noreturn]] void Throw(int error, std::string_view what, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(),
                            "cannot " + std::string(what) + " " + path.string());
}

/// Closes on every path out, so that a failed step leaks no descriptor.
class Descriptor {
public:
    Descriptor(const std::filesystem::path& path, int flags)
        : _path(path), _fd(::open(path.c_str(), flags, 0644)) {}
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return _fd >= 0; }
    int Get() const { return _fd; }

    void Sync() {
        // EINVAL means that this kind of file cannot be synced, which is let pass.
        if (::fsync(_fd) != 0 && errno != EINVAL) {
            Throw(errno, "sync", _path);
        }
    }

    void Close() {
        int fd = _fd;
        // Cleared before closing, so the destructor does not close the number again when this
        // throws. EINTR is not retried: on Linux the descriptor is already gone.
        _fd = -1;
        if (::close(fd) != 0 && errno != EINTR) {
            Throw(errno, "close", _path);
        }
    }

private:
    // Only a reference, so the path must outlive the Descriptor.
    const std::filesystem::path& _path;
    int _fd;
};

void WriteAll(Descriptor& file, std::string_view text, const std::filesystem::path& path) {
    while (!text.empty()) {
        ssize_t written = ::write(file.Get(), text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            Throw(errno, "write", path);
        }
        // One write may take only part: if 4 of 10 bytes go out, the loop carries on with the
        // other 6.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void CopyFileSynced(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::optional<std::string> text = ReadFileIfPresent(from);
    if (!text) {
        Throw(ENOENT, "copy", from);
    }
    WriteFileSynced(to, *text);
}

}  // namespace

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file) {
    Descriptor in(file, O_RDONLY | O_CLOEXEC);
    if (!in.IsOpen()) {
        // ENOTDIR means that a folder in the path is really a file, so the file is just as absent.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        Throw(errno, "open", file);
    }
    std::string text;
    char buffer[16384];
    while (true) {
        ssize_t count = ::read(in.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            Throw(errno, "read", file);
        }
        if (count == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
}

void WriteFileSynced(const std::filesystem::path& file, std::string_view text) {
    // The old content is gone once this succeeds, and a later failure removes the file. To keep
    // the old content until the new is complete, write under another name and use RenameFile.
    Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    if (!out.IsOpen()) {
        Throw(errno, "open", file);
    }
    try {
        WriteAll(out, text, file);
        out.Sync();
        // Closed by hand because the destructor would swallow an error from close.
        out.Close();
    } catch (...) {
        ::unlink(file.c_str());
        throw;
    }
}

void DuplicateFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Both names now share one file, so writing in place through either changes both, while
    // renaming over one leaves the other alone.
    if (::link(from.c_str(), to.c_str()) == 0) {
        return;
    }
    // These say that a link cannot be made here, for instance EXDEV across file systems, so the
    // bytes are copied. Others throw, among them EEXIST for a target already there.
    if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK) {
        Throw(errno, "link", to);
    }
    CopyFileSynced(from, to);
}

void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        Throw(errno, "rename " + from.string() + " to", to);
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    Descriptor directory(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (!directory.IsOpen()) {
        Throw(errno, "open", folder);
    }
    directory.Sync();
}

}  // namespace Engine
