#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/ScriptStep.h"
#include "engine/automation/StepTable.h"
#include "engine/core/Result.h"

namespace engine {

// A parsed automation script: JSON Lines, one step object per line with its kind in "do".
// Blank lines and lines starting with '#' are skipped. A comment "# scene: NAME" before the first
// step names the scene the script is meant to start in.
class Script {
public:
    // The largest script file Load reads.
    static constexpr std::size_t MaxFileBytes = 64u << 20;

    // Checks every line against `steps`. When any line is bad, fails with one
    // "<file>:<line>: <why>" line per bad line, so a script never runs half-checked.
    [[nodiscard]] static Result<Script> Parse(std::string_view text, std::string fileName,
                                              const StepTable& steps);
    // Reads the file first (a regular file of at most MaxFileBytes); one that cannot be read is
    // one error.
    [[nodiscard]] static Result<Script> Load(const std::string& path, const StepTable& steps);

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
