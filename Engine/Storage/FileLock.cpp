/*
 * Takes a file lock without waiting for it and keeps the descriptor open, since closing it is what
 * lets the lock go.
 */
#include "Engine/Storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {

FileLock::~FileLock() {
    if (_fd >= 0) {
        ::close(_fd);
    }
}

bool FileLock::TryLock(const std::filesystem::path& file) {
    if (Held()) {
        // Once held, the answer is true whatever `file` names.
        return true;
    }
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved because close may change errno.
        int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return false;
        }
        throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
    }
    _fd = fd;
    return true;
}

}  // namespace Engine
