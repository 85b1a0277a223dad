#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/ScriptStep.h"
#include "engine/automation/StepTable.h"

namespace engine {

// A parsed automation script: JSON Lines, one step object per line with its kind in "do".
// Blank lines and lines starting with '#' are skipped. A comment "# scene: NAME" before the first
// step names the scene the script is meant to start in.
class Script {
public:
    // Checks every line against `steps`. When any line is bad, returns nothing and `errors` gets
    // one "<file>:<line>: <why>" per bad line, so a script never runs half-checked.
    [[nodiscard]] static std::optional<Script> Parse(std::string_view text, std::string fileName,
                                                     const StepTable& steps,
                                                     std::vector<std::string>& errors);
    // Reads the file first; a file that cannot be read is one error.
    [[nodiscard]] static std::optional<Script> Load(const std::string& path, const StepTable& steps,
                                                    std::vector<std::string>& errors);

    [[nodiscard]] const std::string& FileName() const { return fileName_; }
    [[nodiscard]] const std::vector<ScriptStep>& Steps() const { return steps_; }
    // Empty when the script names no scene.
    [[nodiscard]] const std::string& StartScene() const { return startScene_; }
    [[nodiscard]] int StartSceneLine() const { return startSceneLine_; }

private:
    std::string fileName_;
    std::vector<ScriptStep> steps_;
    std::string startScene_;
    int startSceneLine_ = 0;
};

}  // namespace engine
