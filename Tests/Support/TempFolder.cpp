/*
 * Makes a uniquely named folder on construction, reads and writes files by paths relative to it,
 * and deletes the whole tree on destruction.
 */
#include "Tests/Support/TempFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Tests {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "alpaca-test-XXXXXX").string();
    // mkdtemp overwrites the trailing X's in place, so the buffer must be writable and afterwards
    // holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a folder like " + pattern);
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream out(_path / file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here exposes buffered write errors; a failed open is caught too, since the stream
    // stays failed.
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + (_path / file).string());
    }
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
    std::ifstream in(_path / file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + (_path / file).string());
    }
    std::stringstream text;
    // An empty file sets the fail bit on `text`, yet the result is still an empty string.
    text << in.rdbuf();
    return text.str();
}

}  // namespace Tests
