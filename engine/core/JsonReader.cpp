/*
 * Parses JSON text under size and depth limits and turns each failure into a message. The Parse
 * forms and ParseWithLines all go through ParseChecked, which checks the size, walks the text with
 * Scan, and only then lets the library build values. Scan enforces the depth and can fill a map
 * from JSON pointer to line, which JsonDocument::LineOf later searches. Scan is lenient about
 * syntax, since the library has the last word on it.
 */
#include "engine/core/JsonReader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

// One open object or array while scanning.
struct Frame {
    // True for an object, false for an array; decides whether `key` or `index` names the next
    // value.
    bool object = false;
    // Pointer of this container itself, the prefix for everything inside it.
    std::string pointer;
    // Position of the current array element, advanced by each comma.
    std::size_t index = 0;
    // The key read last, already unescaped; it names the value that follows.
    std::string key;
    // Set after an opening brace or a comma, so the next string is taken as a key and not as a
    // value.
    bool wantKey = false;
};

// 1-based line and column of a byte offset.
std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset) {
    // An error at the end of the text may point past the last byte.
    offset = std::min(offset, text.size());
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return {line, static_cast<int>(offset - lineStart) + 1};
}

// Walks the text's structure once without building anything: measures the nesting depth and,
// when `lines` is given, notes the line where each value starts. A malformed text simply ends
// the walk; the full parser reports it afterwards.
std::optional<std::string> Scan(std::string_view text, int maxDepth,
                                std::unordered_map<std::string, int>* lines) {
    std::vector<Frame> stack;
    int line = 1;
    std::size_t i = 0;
    // Builds the pointer from the innermost open container. In an array at "/objects" with index 3
    // it gives "/objects/3"; under the key "a/b" at the root it gives "/a~1b". Outside any
    // container the value is the root, "".
    auto pointerOfNextValue = [&]() -> std::string {
        if (stack.empty()) return {};
        const Frame& top = stack.back();
        if (top.object) return top.pointer + "/" + JsonReader::PointerStep(top.key);
        return top.pointer + "/" + std::to_string(top.index);
    };
    auto note = [&](const std::string& pointer) {
        // emplace keeps the first entry, so a repeated key reports the line where it first
        // appeared.
        if (lines) lines->emplace(pointer, line);
    };
    // Reads a string starting at the opening quote; returns its text with simple escapes decoded.
    auto readString = [&]() -> std::string {
        std::string value;
        ++i;
        while (i < text.size() && text[i] != '"') {
            if (text[i] == '\\' && i + 1 < text.size()) {
                const char escaped = text[i + 1];
                switch (escaped) {
                    case 'n':
                        value += '\n';
                        break;
                    case 't':
                        value += '\t';
                        break;
                    case 'r':
                        value += '\r';
                        break;
                    case 'b':
                        value += '\b';
                        break;
                    case 'f':
                        value += '\f';
                        break;
                    case 'u':
                        value += "\\u";
                        break;
                    default:
                        value += escaped;
                        break;
                }
                // Steps over the backslash and the escaped character together, so an escaped quote
                // does not end the string.
                i += 2;
                continue;
            }
            if (text[i] == '\n') ++line;
            value += text[i++];
        }
        ++i;
        return value;
    };
    while (i < text.size()) {
        const char c = text[i];
        switch (c) {
            case '\n':
                ++line;
                ++i;
                break;
            case ' ':
            case '\t':
            case '\r':
            case ':':
                ++i;
                break;
            // In [1,2] the first value is noted as "/0", the comma raises the index to 1, and the
            // second becomes "/1". In an object the comma announces a key instead.
            case ',':
                if (!stack.empty()) {
                    if (stack.back().object)
                        stack.back().wantKey = true;
                    else
                        ++stack.back().index;
                }
                ++i;
                break;
            case '{':
            case '[': {
                // Tested before the push: with maxDepth 2, the third opening bracket finds two
                // frames on the stack and is refused.
                if (static_cast<int>(stack.size()) >= maxDepth) {
                    return fmt::format("line {}: nested deeper than {} levels", line, maxDepth);
                }
                Frame frame;
                // Must be taken before the push, while the top of the stack is still the parent.
                frame.pointer = pointerOfNextValue();
                note(frame.pointer);
                frame.object = c == '{';
                frame.wantKey = frame.object;
                stack.push_back(std::move(frame));
                ++i;
                break;
            }
            case '}':
            case ']':
                // A closer with nothing open is malformed; the walk stops and leaves the report to
                // the library.
                if (stack.empty()) return std::nullopt;
                stack.pop_back();
                ++i;
                break;
            case '"':
                if (!stack.empty() && stack.back().object && stack.back().wantKey) {
                    stack.back().key = readString();
                    stack.back().wantKey = false;
                } else {
                    // Noted before the string is read, so the line is the one where the value
                    // begins.
                    note(pointerOfNextValue());
                    readString();
                }
                break;
            default:
                note(pointerOfNextValue());
                // Skips a number, true, false or null. The delimiter is left for the switch, which
                // must see commas and closers to keep the stack right. The first character is
                // never a delimiter here, so the walk always advances.
                while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' &&
                       text[i] != '\n' && text[i] != ' ' && text[i] != '\t' && text[i] != '\r')
                    ++i;
                break;
        }
    }
    return std::nullopt;
}

// The cheap checks run first, so a text that is too large or too deep is refused before any value
// is built. On failure `lines` may be partly filled.
Result<nlohmann::ordered_json> ParseChecked(std::string_view text, std::string_view source,
                                            const JsonReader::Limits& limits,
                                            std::unordered_map<std::string, int>* lines) {
    const std::string name(source);
    if (text.size() > limits.maxBytes) {
        return Result<nlohmann::ordered_json>::Fail(
            ErrorAt(name, "",
                    fmt::format("larger than {} bytes ({} bytes)", limits.maxBytes, text.size())));
    }
    if (const std::optional<std::string> problem = Scan(text, limits.maxDepth, lines)) {
        return Result<nlohmann::ordered_json>::Fail(ErrorAt(name, "", *problem));
    }
    try {
        // The parse_error handler has to stay ahead of the one for its base class, or syntax
        // errors would lose their position.
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library counts bytes from 1, offsets count from 0: in "{]" the bad byte is 2, so
        // offset 1, reported as column 2.
        const auto [line, column] = LineAndColumn(text, error.byte > 0 ? error.byte - 1 : 0);
        std::string what = error.what();
        // Keep the reason, not the library's prefix and its own position.
        if (const std::size_t at = what.find(": syntax error"); at != std::string::npos)
            what = what.substr(at + 2);
        return Result<nlohmann::ordered_json>::Fail(
            ErrorAt(name, fmt::format("line {}, column {}", line, column), what));
    } catch (const nlohmann::json::exception& error) {
        // Numbers beyond a double's range end up here.
        std::string what = error.what();
        // Cuts the bracketed exception id that opens the library's message.
        if (const std::size_t at = what.find("] "); at != std::string::npos)
            what = what.substr(at + 2);
        return Result<nlohmann::ordered_json>::Fail(ErrorAt(name, "", what));
    }
}

}  // namespace

// Drops one step at a time until a recorded pointer matches: "/a/b/c", "/a/b", "/a", then "" for
// the root. The key shrinks on each turn, so the loop ends, with 0 when even the root was not
// recorded.
int JsonDocument::LineOf(std::string_view pointer) const {
    std::string key(pointer);
    for (;;) {
        if (const auto found = lines.find(key); found != lines.end()) return found->second;
        if (key.empty()) return 0;
        const std::size_t slash = key.rfind('/');
        key.resize(slash == std::string::npos ? 0 : slash);
    }
}

Result<nlohmann::ordered_json> JsonReader::Parse(std::string_view text, std::string_view source) {
    return ParseChecked(text, source, Limits{}, nullptr);
}

Result<nlohmann::ordered_json> JsonReader::Parse(std::string_view text, std::string_view source,
                                                 const Limits& limits) {
    return ParseChecked(text, source, limits, nullptr);
}

Result<JsonDocument> JsonReader::ParseWithLines(std::string_view text, std::string_view source,
                                                const Limits& limits) {
    JsonDocument document;
    // Scan fills the map inside `document` directly; if parsing fails, the whole document is
    // dropped.
    Result<nlohmann::ordered_json> root = ParseChecked(text, source, limits, &document.lines);
    if (!root) return Result<JsonDocument>::Fail(root.Error());
    document.root = std::move(root).Value();
    return document;
}

// Escapes in a single pass, so the '~' it writes is not escaped again: "a/b~c" becomes "a~1b~0c".
// Scan uses it for object keys, so pointers given to LineOf need the same escaping.
std::string JsonReader::PointerStep(std::string_view key) {
    std::string step;
    for (const char c : key) {
        if (c == '~')
            step += "~0";
        else if (c == '/')
            step += "~1";
        else
            step += c;
    }
    return step;
}

}  // namespace engine
