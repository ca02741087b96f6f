/*
 * Adds itself to the log as a sink for as long as it lives and copies each line into a list, which
 * the queries read under its own mutex.
 */
#include "Engine/Log/LogCapture.h"

#include <algorithm>

namespace Engine {

LogCapture::LogCapture(Mode mode) : _mode(mode) {
    Log::AddSink(*this);
}

LogCapture::~LogCapture() {
    // Waits for the log's lock, so no thread is still inside Line when the members go.
    Log::RemoveSink(*this);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

std::size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(),
                                                  [&](const LogLine& line) { return line.level == level; }));
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_mutex);
    // An empty text matches any line of the level.
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

void LogCapture::Line(LogLevel level, std::string_view plainText, std::string_view richText) {
    std::lock_guard lock(_mutex);
    _lines.push_back({level, std::string(plainText), std::string(richText)});
}

}  // namespace Engine
