/*
 * Starts an outside program to show a web or store address. Open checks the scheme and characters,
 * copies the program's name, spawns it with the address as its single argument and leaves a
 * detached thread to wait for its end. SetOpener changes the name under the mutex Open reads it
 * with.
 */
#include "Engine/Services/Links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <thread>

#include "Engine/Log/Log.h"

extern char** environ;

namespace Engine::Links {
namespace {

std::mutex openerLock;
std::string& opener() {
    static std::string program = "xdg-open";
    return program;
}

bool Allowed(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string rest = url.substr(colon);
    const bool web = (scheme == "http" || scheme == "https") && rest.starts_with("://") && rest.size() > 3;
    const bool store = scheme == "market" && rest.starts_with("://") && rest.size() > 3;
    return web || store;
}

bool HasControlCharacters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace

bool Open(const std::string& url) {
    if (!Allowed(url) || HasControlCharacters(url)) {
        Log::Error("not opened: only http, https and market:// addresses are, not '" + url + "'");
        return false;
    }
    std::string program;
    {
        // A copy is taken so that the lock is not held while the program starts, and SetOpener
        // cannot change the string in use.
        std::lock_guard lock(openerLock);
        program = opener();
    }
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, not errno, hence strerror(failed) below.
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failed) {
        Log::Error("cannot start " + program + " to open " + url + ": " + std::strerror(failed));
        return false;
    }
    // Reaped aside, so the opener neither blocks the frame nor lingers as a zombie.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    // Says only that the program started; how it ended is not looked at.
    return true;
}

void SetOpener(std::string program) {
    std::lock_guard lock(openerLock);
    opener() = std::move(program);
}

}  // namespace Engine::Links
