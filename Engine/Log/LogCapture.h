#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Log/Log.h"

namespace Engine {

struct LogLine {
    LogLevel level;
    std::string text;  // without tags
    std::string richText;
};

/// Records the lines logged during its lifetime, from any thread. Meant for tests.
class LogCapture : public LogSink {
public:
    enum class Mode { AlsoPrint, Swallow };

    explicit LogCapture(Mode mode = Mode::AlsoPrint);
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::size_t Count(LogLevel level) const;
    /// Whether a line of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;

private:
    void Line(LogLevel level, std::string_view plainText, std::string_view richText) override;
    bool SilencesStandardError() const override { return _mode == Mode::Swallow; }

    Mode _mode;
    mutable std::mutex _mutex;
    std::vector<LogLine> _lines;
};

}  // namespace Engine
