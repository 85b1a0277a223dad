/*
 * Builds a JSON object from a list of named callbacks and writes it as one flushed line. The
 * constructor registers the writer with the engine and adds the built-in fields; AddField can
 * extend the list later. Take calls the callbacks in list order, so values are read at the moment
 * of the snapshot. Log lines are taken out of capture_ and so appear in one snapshot only.
 */
#include "engine/automation/SnapshotWriter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/JsonReader.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace engine {

SnapshotWriter::SnapshotWriter(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {
    engine_.Systems().Add(*this);
    // These callbacks hold this, so the writer must stay at one address; the deleted copy
    // operations see to that.
    AddField("frame", [this] { return nlohmann::ordered_json(engine_.GetTime().FrameCount()); });
    AddField("time", [this] { return nlohmann::ordered_json(engine_.GetTime().ScaledTime()); });
    AddField("realTime", [this] { return nlohmann::ordered_json(engine_.GetTime().RealTime()); });
    AddField("scene",
             [this] { return nlohmann::ordered_json(engine_.Scenes().ActiveScene().Name()); });
    AddField("log", [this] { return LogField(); });
    AddField("prefs", [this] { return PrefsField(); });
    AddField("save", [this] { return SaveField(); });
}

SnapshotWriter::~SnapshotWriter() {
    // If another writer holds the system slot by now, that one stays registered.
    if (engine_.Systems().Get<SnapshotWriter>() == this) engine_.Systems().Remove<SnapshotWriter>();
}

void SnapshotWriter::AddField(std::string name, Field field) {
    const auto same = std::find_if(fields_.begin(), fields_.end(),
                                   [&](const auto& entry) { return entry.first == name; });
    if (same != fields_.end()) {
        same->second = std::move(field);
    } else {
        fields_.emplace_back(std::move(name), std::move(field));
    }
}

nlohmann::ordered_json SnapshotWriter::Take(std::string_view label) {
    nlohmann::ordered_json snapshot = nlohmann::ordered_json::object();
    snapshot["label"] = label;
    // The label is set first and so leads the line. A field named "label" would overwrite it.
    for (const auto& [name, field] : fields_) snapshot[name] = field();
    return snapshot;
}

bool SnapshotWriter::Write(std::string_view label) {
    // Log lines and save files may hold bytes that are not UTF-8; they must not stop the line.
    out_ << Take(label).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
         << '\n'
         << std::flush;
    // The flush above brings buffered output errors to light here. A stream keeps its error state
    // until cleared, so after one failure later writes report false as well.
    if (!out_) {
        Log::Error("Snapshot \"{}\" could not be written", label);
        return false;
    }
    return true;
}

nlohmann::ordered_json SnapshotWriter::LogField() {
    // Stays an empty array, not null, when nothing was logged.
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const LogLine& line : capture_.TakeLines()) {
        lines.push_back({{"level", LogLevelName(line.level)}, {"text", line.text}});
    }
    return lines;
}

nlohmann::ordered_json SnapshotWriter::PrefsField() const {
    const Preferences* prefs = engine_.Systems().Get<Preferences>();
    if (!prefs) return nullptr;
    return nlohmann::ordered_json(prefs->ToJson());
}

// Reads the file afresh for each snapshot, so it shows what is on disk. A missing folder or file,
// a failed read and malformed JSON all give null, and the other fields are still written.
nlohmann::ordered_json SnapshotWriter::SaveField() const {
    const DataFolder* folder = engine_.Systems().Get<DataFolder>();
    if (!folder) return nullptr;
    const std::optional<std::string> path = folder->PathOf(SaveFileName);
    if (!path) return nullptr;
    if (!Files::Exists(*path)) return nullptr;
    const Result<std::string> text = Files::ReadRegular(*path);
    if (!text) return nullptr;
    Result<nlohmann::ordered_json> save = JsonReader::Parse(*text, SaveFileName);
    if (!save) return nullptr;
    return std::move(save).Value();
}

}  // namespace engine
