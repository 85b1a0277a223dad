/*
 * Turns script text into a list of checked steps. Load reads the file and hands its text to Parse,
 * which goes through it line by line: comments are skipped or read as the scene directive, and
 * other lines pass JSON parsing, the step lookup and the step's schema in that order. A bad line
 * adds to the error list and parsing goes on, so one run reports them all.
 */
#include "engine/automation/Script.h"

#include <fmt/format.h>

#include "engine/core/JsonReader.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::string_view kSceneDirective = "scene:";

// The result is a view into the caller's text and lives no longer than that text. Trimming '\r'
// lets files with CRLF line ends parse.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The reader's words, without the line within the line (always 1 here).
std::string JsonProblem(const std::string& error) {
    const auto column = error.find("column");
    return column == std::string::npos ? error : error.substr(column);
}

}  // namespace

Result<Script> Script::Parse(std::string_view text, std::string fileName, const StepTable& steps) {
    Script script;
    script.fileName_ = std::move(fileName);
    std::vector<std::string> errors;
    // Reads the file name through the captured script, so fileName_ must be set before the first
    // report.
    const auto report = [&](int line, std::string_view why) {
        errors.push_back(fmt::format("{}:{}: {}", script.fileName_, line, why));
    };

    int lineNumber = 0;
    std::size_t start = 0;
    // With no newline left, end is text.size() and start becomes one more, which ends the loop:
    // for "a\nb" (size 3) start goes 0, 2, 4.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        // Moved on before the checks, since any of them may skip the rest of the loop body with
        // continue.
        start = end + 1;
        ++lineNumber;

        if (line.empty()) continue;
        if (line.front() == '#') {
            const std::string_view comment = Trim(line.substr(1));
            if (!comment.starts_with(kSceneDirective)) continue;
            const std::string_view scene = Trim(comment.substr(kSceneDirective.size()));
            if (scene.empty()) {
                report(lineNumber, "\"# scene:\" needs a scene name");
            } else if (!script.steps_.empty()) {
                report(lineNumber, "\"# scene:\" must come before the first step");
            } else if (script.startSceneLine_ != 0) {
                report(lineNumber, fmt::format("the scene is already named on line {}",
                                               script.startSceneLine_));
            } else {
                script.startScene_ = std::string(scene);
                // Line numbers start at 1, so a nonzero value also marks the scene as named.
                script.startSceneLine_ = lineNumber;
            }
            continue;
        }

        Result<nlohmann::ordered_json> parsed = JsonReader::Parse(line, "");
        if (!parsed) {
            report(lineNumber, "not valid JSON: " + JsonProblem(parsed.Error()));
            continue;
        }
        nlohmann::json object = std::move(parsed).Value();
        if (!object.is_object()) {
            report(lineNumber, "a step must be a JSON object");
            continue;
        }
        const auto action = object.find("do");
        if (action == object.end()) {
            report(lineNumber, "missing field \"do\"");
            continue;
        }
        if (!action->is_string()) {
            report(lineNumber, "\"do\" must be a string");
            continue;
        }
        const std::string& name = action->get_ref<const std::string&>();
        const StepTable::Entry* entry = steps.Find(name);
        if (!entry) {
            report(lineNumber, fmt::format("unknown step \"{}\" (known: {})", name,
                                           fmt::join(steps.Names(), ", ")));
            continue;
        }
        if (const Result<void> fits = entry->schema.Check(object); !fits) {
            report(lineNumber, fmt::format("step \"{}\": {}", name, fits.Error()));
            continue;
        }
        // Braced initialisers run left to right, so name, a reference into object, is copied
        // before object is moved from. Swapping the two would read a string that is already gone.
        script.steps_.push_back({lineNumber, name, std::move(object)});
    }
    if (!errors.empty()) return Result<Script>::Fail(fmt::format("{}", fmt::join(errors, "\n")));
    return script;
}

Result<Script> Script::Load(const std::string& path, const StepTable& steps) {
    const Result<std::string> text = Files::ReadRegular(path, MaxFileBytes);
    if (!text) return Result<Script>::Fail(text.Error());
    return Parse(*text, path, steps);
}

}  // namespace engine
