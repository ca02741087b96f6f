/*
 * Renders each record as plain text and with its tags kept, hands both to the sinks, then prints
 * it to standard error unless a sink asks for silence. One state serves the whole process. Its
 * mutex guards the sink list and is held until the record is out, so sinks and standard error see
 * records in the same order; the counters are atomic and need no lock.
 */
#include "Engine/Log/Log.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Log/RichText.h"

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    std::atomic<std::size_t> errors{0};
    std::atomic<std::size_t> pauseRequests{0};
};

// Built at the first call, so static objects in other files can log during start-up.
LogState& State() {
    static LogState state;
    return state;
}

bool StandardErrorTakesColor() {
    return isatty(STDERR_FILENO) == 1 && std::getenv("NO_COLOR") == nullptr;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return {};
    }
}

/// One write call for the whole record, so that lines from several processes or threads don't mix.
void WriteToStandardError(std::string_view record) {
    // A write may take only part of the record, so the rest is sent again. A call interrupted by a
    // signal is retried; any other failure drops the remainder.
    while (!record.empty()) {
        ssize_t written = ::write(STDERR_FILENO, record.data(), record.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        record.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view text, std::string_view context) {
    // The context is added after rendering, so angle brackets in a path are never taken for tags.
    std::string suffix = context.empty() ? std::string() : " (at " + std::string(context) + ")";
    std::string plain = RenderRichText(text, RichTextTarget::Plain) + suffix;
    std::string rich = std::string(text) + suffix;
    LogState& state = State();
    if (level == LogLevel::Error) {
        ++state.errors;
    }
    std::lock_guard lock(state.mutex);
    bool silenced = false;
    for (LogSink* sink : state.sinks) {
        sink->Line(level, plain, rich);
        silenced = silenced || sink->SilencesStandardError();
    }
    if (!silenced) {
        std::string record(Prefix(level));
        record += StandardErrorTakesColor() ? RenderRichText(text, RichTextTarget::Terminal) + suffix : plain;
        record += '\n';
        WriteToStandardError(record);
    }
}

void Info(std::string_view text, std::string_view context) {
    Write(LogLevel::Info, text, context);
}
void Warning(std::string_view text, std::string_view context) {
    Write(LogLevel::Warning, text, context);
}
void Error(std::string_view text, std::string_view context) {
    Write(LogLevel::Error, text, context);
}

void RequestPause() {
    ++State().pauseRequests;
}
std::size_t PauseRequests() {
    return State().pauseRequests;
}
std::size_t ErrorCount() {
    return State().errors;
}

void AddSink(LogSink& sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(&sink);
}

void RemoveSink(LogSink& sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Removes every entry for this sink, even if it was added twice.
    std::erase(state.sinks, &sink);
}

}  // namespace Log
}  // namespace Engine
