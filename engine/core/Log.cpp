/*
 * Sends each log line to the console logger, to a file logger when one is set, and to the
 * registered LogCapture objects. One shared LogState holds these destinations, and its mutex
 * serializes writes with changes to them. Each capture guards its own lines with a second mutex,
 * which Write takes while it already holds the first. Code that holds a capture's mutex must
 * therefore not log.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::vector<LogCapture*> captures;
    bool consoleEnabled = true;

    LogState() {
        auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        console = std::make_shared<spdlog::logger>("prowl", sink);
        console->set_pattern("[%l] %v");
        console->set_level(spdlog::level::info);
    }
};

// Built on first use, so logging works even during static initialization. The LogCapture
// constructor calls this too, so the state is complete before any capture is and outlives captures
// with static storage.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The text goes in as an argument, not as the format string, so braces in it are printed as
    // they are.
    if (state.consoleEnabled) state.console->log(ToSpd(level), "{}", text);
    if (state.file) {
        state.file->log(ToSpd(level), "{}", text);
        // Flushed per line so that the file already holds the latest lines if the process dies.
        state.file->flush();
    }
    // Captures receive the line whatever the console switch or level says.
    for (LogCapture* capture : state.captures) capture->Add(level, text);
}

bool Log::SetFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The old file is let go before the new one is opened, so a failed open leaves file output off
    // instead of falling back to the earlier file.
    state.file.reset();
    if (path.empty()) return true;
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
        state.file = std::make_shared<spdlog::logger>("prowl-file", sink);
        state.file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.console->set_level(ToSpd(level));
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleEnabled = enabled;
}

LogCapture::LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.captures.push_back(this);
}

// Taking the state mutex waits for a running Write to finish, so no writer still holds this
// pointer once the lines are destroyed.
LogCapture::~LogCapture() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase(state.captures, this);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::vector<LogLine> LogCapture::TakeLines() {
    std::lock_guard lock(mutex_);
    // Reading and emptying happen under one lock, so a line added by another thread lands either
    // in this result or in the next.
    return std::exchange(lines_, {});
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
}

}  // namespace engine
