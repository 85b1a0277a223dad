#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/StepContext.h"
#include "engine/automation/StepSchema.h"

namespace engine {

// The script steps a build knows, by their "do" name: the fields each takes and the handler
// that carries it out. A system that makes a step possible registers (or replaces) its entry;
// the parser and the runner only look names up here.
class StepTable {
public:
    using Handler = std::function<StepOutcome(StepContext&)>;
    struct Entry {
        StepSchema schema;
        Handler handler;
    };

    // Replaces an entry of the same name.
    void Register(std::string name, StepSchema schema, Handler handler);
    // Gives a registered step a new handler, keeping the fields it takes; a system that makes
    // a built-in step possible calls this. Logs a warning and does nothing for an unknown name.
    void ReplaceHandler(std::string_view name, Handler handler);
    [[nodiscard]] const Entry* Find(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
