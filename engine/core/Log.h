#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Severity of a log line.
enum class LogLevel { Info, Warning, Error };

/// Writes an informational line to standard error, the log file and any capture.
void logInfo(std::string_view line);
/// Writes a warning line.
void logWarning(std::string_view line);
/// Writes an error line.
void logError(std::string_view line);
/// Writes a line with the given level.
void logLine(LogLevel level, std::string_view line);

/// Sends every following line also to the given file (appending); an empty path closes it.
void setLogFile(const std::string& path);
/// Turns the copy to standard error on or off (tests keep it quiet).
void setLogToStderr(bool on);

/// One captured log line.
struct LogEntry {
    LogLevel level;   ///< severity
    std::string text; ///< the line without a trailing newline
};

/// Collects every log line written while it lives (captures nest; the newest sees all lines).
class LogCapture {
  public:
    /// Starts capturing.
    LogCapture();
    /// Stops capturing.
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// All lines captured so far.
    const std::vector<LogEntry>& entries() const { return entries_; }
    /// True when a captured line contains the given text (at any level when level is omitted).
    bool contains(std::string_view text) const;
    /// True when a captured line of the given level contains the text.
    bool contains(LogLevel level, std::string_view text) const;
    /// Number of captured lines of the given level.
    int count(LogLevel level) const;
    /// Forgets what was captured.
    void clear() { entries_.clear(); }

  private:
    friend void logLine(LogLevel, std::string_view);
    std::vector<LogEntry> entries_;
    LogCapture* previous_ = nullptr;
};

} // namespace eng
