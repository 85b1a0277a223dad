/*
 * Appends events to a local file, one JSON object per line, and posts them to a server from a
 * second thread. Two byte offsets under one mutex join the halves: appending moves written_
 * forward, a successful post moves sent_ forward, and the bytes between them are the backlog. The
 * uploader sleeps while the offsets meet, and otherwise reads a batch from the file, posts it,
 * stores the new offset on disk and then publishes it in memory. File reads and network calls run
 * without the mutex, so a slow server does not hold up callers that record events.
 */
#include "engine/services/JsonLinesAnalytics.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/services/HttpClient.h"

namespace engine {
namespace {

// Formats the system clock to the millisecond. The tm fields count years from 1900 and months from
// 0, so 125 and 7 print as 2025-08.
std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                       utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

// A missing or unreadable file counts as empty, so a first run starts with both offsets at 0.
std::uint64_t FileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<std::uint64_t>(size);
}

bool EndsWithNewline(const std::string& path, std::uint64_t size) {
    // Also keeps size - 1 below from wrapping around on an empty file.
    if (size == 0) return true;
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(size - 1));
    return in.get() == '\n';
}

std::chrono::duration<double> Seconds(double seconds) {
    return std::chrono::duration<double>(seconds);
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(Settings settings) : settings_(std::move(settings)) {
    const std::uint64_t size = FileSize(settings_.filePath);
    // A run that died mid-line left half an event: start ours on a line of its own.
    const bool cleanEnd = EndsWithNewline(settings_.filePath, size);
    out_.open(settings_.filePath, std::ios::binary | std::ios::app);
    if (!out_) {
        Log::Warning("Analytics cannot be kept: {} cannot be written", settings_.filePath);
        return;
    }
    // Must come before written_ is measured, so that the added newline is part of the offset.
    if (!cleanEnd) out_ << '\n' << std::flush;
    ready_ = true;
    written_ = FileSize(settings_.filePath);
    if (const auto text = Files::ReadText(SentPath())) {
        // Text that does not start with a number gives 0, which sends the whole log again.
        sent_ = std::strtoull(text->c_str(), nullptr, 10);
    }
    // A log that was replaced or cut short is sent again from its start.
    if (sent_ > written_) sent_ = 0;
    // Started last, because the loop relies on the offsets set above. If the file could not be
    // opened, the early return means no thread exists.
    if (!settings_.uploadUrl.empty()) uploader_ = std::thread([this] { UploadLoop(); });
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    {
        // Setting the flag under the mutex keeps the uploader from missing it between testing its
        // condition and going to sleep. The join then waits for a post already under way.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (uploader_.joinable()) uploader_.join();
}

bool JsonLinesAnalytics::Ready() const {
    std::lock_guard lock(mutex_);
    return ready_;
}

std::uint64_t JsonLinesAnalytics::SentOffset() const {
    std::lock_guard lock(mutex_);
    return sent_;
}

void JsonLinesAnalytics::Track(const std::string& service, const std::string& event,
                               const nlohmann::ordered_json& parameters) {
    nlohmann::ordered_json line = {
        {"time", UtcNow()},
        {"service", service},
        {"event", event},
        {"parameters", parameters.is_null() ? nlohmann::ordered_json::object() : parameters}};
    // dump() without an indent escapes line breaks inside strings, so one event stays on one line.
    // The text is built before locking, so threads may append in a slightly different order than
    // their times.
    const std::string text = line.dump() + "\n";
    {
        std::lock_guard lock(mutex_);
        if (!ready_) return;
        // Flushed before written_ grows, because the uploader reads through a stream of its own
        // and trusts the bytes below written_ to be in the file.
        out_ << text << std::flush;
        if (!out_) {
            Log::Warning("Analytics: writing {} failed; events are no longer kept",
                         settings_.filePath);
            ready_ = false;
            return;
        }
        written_ += text.size();
    }
    wake_.notify_all();
}

JsonLinesAnalytics::Batch JsonLinesAnalytics::ReadBatch(std::uint64_t offset) const {
    std::uint64_t limit = 0;
    {
        std::lock_guard lock(mutex_);
        // A snapshot is enough: events appended after it wait for the next batch.
        limit = written_;
    }
    Batch batch;
    batch.end = offset;
    std::ifstream in(settings_.filePath, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::string line;
    while (batch.events.size() < settings_.batchSize && batch.end < limit &&
           std::getline(in, line)) {
        // The extra 1 is the newline that getline drops: from offset 100, lines of 59 and 39
        // characters end at 160 and then 200. Blank and damaged lines move the end too, otherwise
        // the uploader would meet them again on every try.
        batch.end += line.size() + 1;
        if (line.empty()) continue;
        Result<nlohmann::ordered_json> event =
            JsonReader::Parse(line, settings_.filePath + " at byte " + std::to_string(offset));
        if (event) {
            batch.events.push_back(std::move(*event));
        } else {
            Log::Warning("Analytics: skipping a damaged line: {}", event.Error());
        }
    }
    return batch;
}

bool JsonLinesAnalytics::Post(const Batch& batch) const {
    HttpRequest request;
    request.url = settings_.uploadUrl;
    request.method = "POST";
    request.timeoutSeconds = settings_.timeoutSeconds;
    request.body = nlohmann::ordered_json{{"events", batch.events}}.dump();
    const Result<HttpResponse> response = HttpClient::Send(request);
    // Both must hold: the exchange went through and the status is 2xx.
    return response && response->Succeeded();
}

// Called after a successful post and before sent_ moves. If the write fails, this run still goes
// on from the new offset, but the next run starts from the older one and repeats events.
void JsonLinesAnalytics::StoreSentOffset(std::uint64_t offset) {
    if (!Files::WriteAtomic(SentPath(), std::to_string(offset))) {
        Log::Warning("Analytics: {} cannot be written; sent events may be sent again", SentPath());
    }
}

void JsonLinesAnalytics::UploadLoop() {
    double pause = settings_.firstRetrySeconds;
    bool failing = false;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (sent_ >= written_) {
            wake_.wait(lock, [this] { return stopping_ || sent_ < written_; });
            continue;
        }
        // The offset stays valid without the lock, since after construction this thread alone
        // changes it.
        const std::uint64_t from = sent_;
        lock.unlock();
        const Batch batch = ReadBatch(from);
        // A batch that read nothing (the file went away under us) counts as a failure to retry.
        const bool posted = batch.end > from && (batch.events.empty() || Post(batch));
        if (posted) {
            StoreSentOffset(batch.end);
            if (failing) Log::Info("Analytics: the upload works again");
        } else if (!failing) {
            Log::Warning("Analytics: posting to {} failed; retrying, the events stay in {}",
                         settings_.uploadUrl, settings_.filePath);
        }
        lock.lock();
        if (posted) {
            sent_ = std::max(sent_, batch.end);
            failing = false;
            pause = settings_.firstRetrySeconds;
        } else {
            failing = true;
            // New events also signal wake_, but the condition tests stopping_ alone, so they do
            // not shorten the pause. With the default settings the pauses run 2, 4, 8, 16, 32, 64
            // and then 120 seconds.
            wake_.wait_for(lock, Seconds(pause), [this] { return stopping_; });
            pause = std::min(pause * 2.0, settings_.longestRetrySeconds);
        }
    }
}

}  // namespace engine
