#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// Receives every line written to the log, in addition to standard error.
class LogSink {
public:
    virtual ~LogSink() = default;

    /// Called with the log's lock held, on whichever thread wrote the line, so it must not log itself.
    /// `plainText` has the rich-text tags removed, `richText` keeps them; both end with the context.
    virtual void Line(LogLevel level, std::string_view plainText, std::string_view richText) = 0;

    /// While a sink that answers true is added, lines are kept off standard error.
    virtual bool SilencesStandardError() const { return false; }
};

/// The game's log: one line a record on standard error, and to every sink added.
/// `context` is the path of the entity or asset that the line concerns, written as " (at CONTEXT)".
/// Safe to call from any thread.
namespace Log {
void Write(LogLevel level, std::string_view text, std::string_view context = {});
void Info(std::string_view text, std::string_view context = {});
void Warning(std::string_view text, std::string_view context = {});
void Error(std::string_view text, std::string_view context = {});

/// Asks an authoring editor to pause play. Without one it is only counted.
void RequestPause();
std::size_t PauseRequests();

/// Error lines written since the process started.
std::size_t ErrorCount();

/// The sink must stay alive until it is removed.
void AddSink(LogSink& sink);
void RemoveSink(LogSink& sink);
}  // namespace Log

}  // namespace Engine
