#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

[[nodiscard]] std::string_view LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// The engine log: one plain line per event, written to standard error (and a file when one is
// set) through spdlog. Safe to call from any thread.
class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Also writes every line to this file (truncated first). An empty path stops file output.
    static bool SetFile(const std::string& path);
    // Lines below this level are not printed on standard error (captures still see them).
    static void SetConsoleLevel(LogLevel level);
    // Turns the standard-error output off or on; headless tests keep their output readable.
    static void SetConsoleEnabled(bool enabled);
};

// Collects every log line written while it lives. Tests and the automation harness read it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<LogLine> Lines() const;
    // Returns the lines collected since the previous call and forgets them.
    [[nodiscard]] std::vector<LogLine> TakeLines();
    [[nodiscard]] bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);

    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

}  // namespace engine
