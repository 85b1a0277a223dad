#pragma once

#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/AnalyticsService.h"

namespace engine {

// Analytics kept as JSON Lines: every event is appended to one file as
// {"time": <UTC ISO 8601>, "service": ..., "event": ..., "parameters": {...}}, flushed at once.
// With an upload address, a worker thread posts what is not yet sent in batches
// ({"events": [...]}) and retries failures with a growing pause. The file is the queue: only one
// batch is ever held in memory, and how far the server has acknowledged is kept in a second file
// (`<file>.sent`, a byte offset), so nothing is lost while the network is down or across runs.
class JsonLinesAnalytics : public AnalyticsService {
public:
    struct Settings {
        std::string filePath;
        // Empty: nothing is uploaded.
        std::string uploadUrl;
        // Events per post at most.
        std::size_t batchSize = 50;
        // Seconds between a failed post and the next try, doubling up to the longest.
        double firstRetrySeconds = 2.0;
        double longestRetrySeconds = 120.0;
        double timeoutSeconds = 10.0;
    };

    explicit JsonLinesAnalytics(Settings settings);
    // Stops the uploader (an unsent backlog stays on disk for the next run).
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    [[nodiscard]] bool Ready() const override;
    void Track(const std::string& service, const std::string& event,
               const nlohmann::ordered_json& parameters) override;

    // Bytes of the file the server has acknowledged. For tests and the uploader.
    [[nodiscard]] std::uint64_t SentOffset() const;

private:
    struct Batch {
        std::vector<nlohmann::ordered_json> events;
        std::uint64_t end = 0;  // the offset after the last line read
    };

    void UploadLoop();
    // Complete lines from `offset` on, at most batchSize of them; unreadable lines are skipped.
    [[nodiscard]] Batch ReadBatch(std::uint64_t offset) const;
    [[nodiscard]] bool Post(const Batch& batch) const;
    void StoreSentOffset(std::uint64_t offset);
    [[nodiscard]] std::string SentPath() const { return settings_.filePath + ".sent"; }

    Settings settings_;
    mutable std::mutex mutex_;
    std::ofstream out_;
    bool ready_ = false;
    std::uint64_t sent_ = 0;
    std::uint64_t written_ = 0;  // file size after the last append
    bool stopping_ = false;
    std::condition_variable wake_;
    std::thread uploader_;
};

}  // namespace engine
