#pragma once

#include <fstream>
#include <string>

#include <glm/vec2.hpp>

namespace engine {

class Engine;

// Writes what the player does with the keyboard and the pointer as a script that replays it:
// `key` and `pointer` steps with `wait` steps (real seconds) between them, and `quit` at the end.
// It reads the frame's input at the end of each frame, once every device has taken its changes.
// Main thread only.
class SessionRecorder {
public:
    SessionRecorder() = default;
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Starts writing to `path` (replaced); false, with an error logged, when it cannot be written.
    bool Open(Engine& engine, const std::string& path);
    // Writes the closing `quit` step and stops.
    void Close();

private:
    void Record();
    void Write(const std::string& line);

    Engine* engine_ = nullptr;
    int hook_ = 0;
    std::ofstream out_;
    double lastEventTime_ = 0.0;
    glm::vec2 lastPointer_{-1.0f};
};

}  // namespace engine
