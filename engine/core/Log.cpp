/*
 * Passes each log line, under one lock, to standard error, an optional log file and a chain of
 * captures. The level functions all funnel into logLine, and file-level globals hold the current
 * destinations. Captures form a linked list from newest to oldest, so they must be destroyed in
 * reverse order of creation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {

LogCapture* gCapture = nullptr;
std::FILE* gLogFile = nullptr;
bool gToStderr = true;

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "";
    case LogLevel::Warning:
        return "Warning: ";
    case LogLevel::Error:
        return "Error: ";
    }
    return "";
}

} // namespace

void logLine(LogLevel level, std::string_view line) {
    // Worker threads (picture decoding) log too; one line is written whole before the next.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    if (gToStderr) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
    }
    if (gLogFile) {
        std::fprintf(gLogFile, "%s%.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
        // Flushing after each line keeps the log readable up to the last line if the program
        // crashes.
        std::fflush(gLogFile);
    }
    // Every active capture sees the line, so nested captures in tests behave intuitively.
    for (LogCapture* c = gCapture; c; c = c->previous_) {
        // The text is copied because the caller's view may not outlive this call.
        c->entries_.push_back({level, std::string(line)});
    }
}

void logInfo(std::string_view line) { logLine(LogLevel::Info, line); }
void logWarning(std::string_view line) { logLine(LogLevel::Warning, line); }
void logError(std::string_view line) { logLine(LogLevel::Error, line); }

void setLogFile(const std::string& path) {
    // The old file is closed first, so if opening the new one fails, the warning reaches only
    // standard error and the captures.
    if (gLogFile) {
        std::fclose(gLogFile);
        gLogFile = nullptr;
    }
    if (!path.empty()) {
        gLogFile = std::fopen(path.c_str(), "a");
        if (!gLogFile)
            logWarning("Log: cannot open log file " + path);
    }
}

void setLogToStderr(bool on) { gToStderr = on; }

LogCapture::LogCapture() : previous_(gCapture) { gCapture = this; }

LogCapture::~LogCapture() {
    // Captures are scoped objects, so they unwind in reverse order of creation.
    gCapture = previous_;
}

// The search is case-sensitive, and an empty text matches as soon as one line was captured.
bool LogCapture::contains(std::string_view text) const {
    for (const auto& e : entries_)
        if (e.text.find(text) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    for (const auto& e : entries_)
        if (e.level == level && e.text.find(text) != std::string::npos)
            return true;
    return false;
}

int LogCapture::count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.level == level)
            ++n;
    return n;
}

} // namespace eng
