// Automation scripts: refused with one "<file>:<line>: " message per bad line, or steps that
// each passed their step's field check.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/automation/BuiltInSteps.h"
#include "engine/automation/Script.h"
#include "engine/automation/StepTable.h"
#include "fuzz/FuzzSupport.h"

// Parses the input as a script against the built-in step table, then looks each accepted step up
// again in that same table. Refused and accepted inputs both return 0; only a broken property
// aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    // Built on the first input and reused by later ones; it is never deleted, so no destructor
    // runs at exit.
    static const engine::StepTable* steps = [] {
        auto* table = new engine::StepTable();
        engine::RegisterBuiltInSteps(*table);
        return table;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = engine::Script::Parse(text, "fuzz.jsonl", *steps);
    if (!read) {
        fuzz::Require(read.Error().starts_with("fuzz.jsonl:"), "a refusal names file and line");
        return 0;
    }
    int previous = 0;
    for (const engine::ScriptStep& step : read->Steps()) {
        fuzz::Require(step.line > previous, "steps keep their line order");
        previous = step.line;
        const engine::StepTable::Entry* entry = steps->Find(step.action);
        // Must come before the schema check, which dereferences the entry.
        fuzz::Require(entry != nullptr, "every step is known");
        fuzz::Require(static_cast<bool>(entry->schema.Check(step.fields)), "every step fits");
    }
    return 0;
}
