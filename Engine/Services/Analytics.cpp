/*
 * Writes each game event as one line of JSON to a file in the save folder. Send passes its event
 * to SendVersioned, which asks File for the path, builds the object, adds the player's details and
 * hands the finished text to Append. Those details sit in one User for the whole process, set by
 * the two setters and guarded by its mutex. With no running engine or no save folder, File gives
 * an empty path and the event is dropped before anything is built.
 */
#include "Engine/Services/Analytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "Engine/Runtime/Runtime.h"

namespace Engine::Analytics {
namespace {

struct User {
    std::mutex lock;
    AnalyticsGender gender = AnalyticsGender::Unknown;
    int birthYear = 0;
};

// Built on first use, so a setter called early in start-up still finds it.
User& user() {
    static User u;
    return u;
}

const char* GenderName(AnalyticsGender gender) {
    switch (gender) {
        case AnalyticsGender::Male:
            return "Male";
        case AnalyticsGender::Female:
            return "Female";
        case AnalyticsGender::Unknown:
            break;
    }
    return "Unknown";
}

std::string UtcText(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// For example, a file of 1048500 bytes and a line of 100 make 1048600, past the limit of 1048576,
// so the file is renamed first and the line opens a new one. A missing file sets `error`, which
// skips the size test.
void Append(const std::filesystem::path& file, const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() > maxFileBytes) {
        std::filesystem::path old = file;
        old.replace_extension(".old.jsonl");
        std::filesystem::rename(file, old, error);
    }
    // C stdio: one buffered write and a close, with no exception to catch on a full disk.
    if (std::FILE* out = std::fopen(file.c_str(), "ab")) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fclose(out);
    }
}

}  // namespace

std::filesystem::path File() {
    if (!Runtime::Exists()) return {};
    const std::filesystem::path& folder = Runtime::Current().GetOptions().saveFolder;
    return folder.empty() ? std::filesystem::path() : folder / "analytics.jsonl";
}

void Send(const std::string& name, const Json& parameters) {
    SendVersioned(name, parameters, 1, "");
}

void SendVersioned(const std::string& name, const Json& parameters, int version, const std::string& prefix) {
    const std::filesystem::path file = File();
    if (file.empty()) return;
    Json line = Json::Object();
    line.Set("time", UtcText(Runtime::Current().WallClock()));
    line.Set("event", name);
    // Anything but an object becomes {}, so readers of the file can count on the shape.
    line.Set("parameters", parameters.IsObject() ? parameters : Json::Object());
    line.Set("version", version);
    line.Set("prefix", prefix);
    {
        // Held only while the two values are read, so both come from the same moment and no file
        // work happens under the lock.
        std::lock_guard guard(user().lock);
        line.Set("gender", GenderName(user().gender));
        line.Set("birthYear", user().birthYear);
    }
    std::string text;
    try {
        text = line.Dump() + "\n";
    } catch (const JsonError&) {
        return;  // a parameter that JSON cannot hold (NaN, bad UTF-8): the event is dropped
    }
    Append(file, text);
}

void SetUserGender(AnalyticsGender gender) {
    std::lock_guard guard(user().lock);
    user().gender = gender;
}

void SetUserBirthYear(int year) {
    std::lock_guard guard(user().lock);
    user().birthYear = year;
}

}  // namespace Engine::Analytics
