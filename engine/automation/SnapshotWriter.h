#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

class Engine;

// Writes the harness's snapshots: one JSON object per line with the label, then one field per
// contributor in the order they were added. It starts with frame, time (scaled), realTime,
// scene, log (the lines logged since the previous snapshot, or since it was made), prefs and
// save; systems that have more to show (camera, UI) add fields. Registers itself as the engine's
// SnapshotWriter system while it lives, so the snapshot step finds it. Main thread only.
class SnapshotWriter {
public:
    using Field = std::function<nlohmann::ordered_json()>;

    // The save file the "save" field shows, read from the data folder.
    static constexpr std::string_view SaveFileName = "StorageData.json";

    // `out` must outlive the writer.
    SnapshotWriter(Engine& engine, std::ostream& out);
    ~SnapshotWriter();
    SnapshotWriter(const SnapshotWriter&) = delete;
    SnapshotWriter& operator=(const SnapshotWriter&) = delete;

    // Appends a field; a field of the same name is replaced where it stands.
    void AddField(std::string name, Field field);

    // Takes a snapshot and writes it as one line. False (and logged) when the output failed.
    bool Write(std::string_view label);

private:
    [[nodiscard]] nlohmann::ordered_json Take(std::string_view label);
    [[nodiscard]] nlohmann::ordered_json LogField();
    [[nodiscard]] nlohmann::ordered_json PrefsField() const;
    [[nodiscard]] nlohmann::ordered_json SaveField() const;

    Engine& engine_;
    std::ostream& out_;
    LogCapture capture_;
    std::vector<std::pair<std::string, Field>> fields_;
};

}  // namespace engine
