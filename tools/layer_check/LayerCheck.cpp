/*
 * Checks the include lines of a source tree against rules on which part may include which, and
 * reports each breach with its file and line. Check takes the files in path order, extracts their
 * includes and decides for each whether it names a file of the tree or an outside header. Outside
 * headers are held against the list of libraries and their wrappers; files of the tree are placed
 * in a layer and compared with the includer's. Includes between engine folders are also collected
 * as a graph, which is searched for cycles once all files are read. It works on text alone,
 * without a preprocessor, so conditional includes count too.
 */
#include "tools/layer_check/LayerCheck.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace tools {
namespace {

struct Include {
    int line = 0;
    std::string name;  // as written between the quotes or brackets
    // Only quoted names are looked up in the tree; bracketed ones go straight to the library
    // check.
    bool quoted = false;
};

// `#include "name"` and `#include <name>` lines, with their 1-based line numbers.
std::vector<Include> IncludesOf(const std::string& text) {
    std::vector<Include> includes;
    int line = 0;
    std::size_t start = 0;
    // `<=` still visits the empty line at the end of the text. When no newline is left, `end` is
    // the text's size, so `start` becomes size + 1 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++line;
        std::string_view rest(text.data() + start, end - start);
        const auto skipSpace = [&rest] {
            // The cast matters because std::isspace is undefined for negative char values, which
            // bytes outside ASCII can be.
            while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.front())))
                rest.remove_prefix(1);
        };
        skipSpace();
        if (!rest.empty() && rest.front() == '#') {
            rest.remove_prefix(1);
            skipSpace();
            constexpr std::string_view kInclude = "include";
            // Compares only the start of the word. `#include_next <x>` gets through here but
            // leaves "_next", which the quote test below turns away.
            if (rest.substr(0, kInclude.size()) == kInclude) {
                rest.remove_prefix(kInclude.size());
                skipSpace();
                if (!rest.empty() && (rest.front() == '"' || rest.front() == '<')) {
                    const char close = rest.front() == '"' ? '"' : '>';
                    // Starts at 1 to pass the opening mark. For `"a/b.h"` the closing one is at 6,
                    // so substr(1, 5) gives a/b.h; text after it is ignored, and so is a line with
                    // no closing mark.
                    const std::size_t last = rest.find(close, 1);
                    if (last != std::string_view::npos) {
                        includes.push_back(
                            {line, std::string(rest.substr(1, last - 1)), close == '"'});
                    }
                }
            }
        }
        start = end + 1;
    }
    return includes;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text's length, so a text shorter than the prefix simply compares
    // unequal.
    return text.substr(0, prefix.size()) == prefix;
}

// '*' stands for any run of characters other than '/'.
bool Matches(std::string_view pattern, std::string_view text) {
    // Pattern and text must run out together, so "SDL.h" does not match "SDL.hpp".
    if (pattern.empty()) return text.empty();
    if (pattern.front() == '*') {
        // Tries every length for the star, from nothing up to the whole remaining text.
        for (std::size_t skip = 0; skip <= text.size(); ++skip) {
            if (Matches(pattern.substr(1), text.substr(skip))) return true;
            if (skip < text.size() && text[skip] == '/') break;
        }
        return false;
    }
    return !text.empty() && pattern.front() == text.front() &&
           Matches(pattern.substr(1), text.substr(1));
}

// Where a file sits among the layers.
struct Place {
    // Code must not include tests, and tools are cut off from the other two in both directions.
    enum class Kind { Code, Test, Tool };
    Kind kind = Kind::Code;
    // For tests and benchmarks this is the highest layer they may include.
    int rank = 0;        // engine 0, game 1, content 2, apps 3
    std::string name;    // for messages
    std::string folder;  // the engine folder, for engine code
};

// Goes by the start of the path alone, and the first match wins, so the navigation baker has to be
// tested before the general "tools/". It is also applied to include names, whether or not such a
// file was given. Paths that match nothing get no place and no layer rules.
std::optional<Place> PlaceOf(std::string_view path) {
    using Kind = Place::Kind;
    if (StartsWith(path, "engine/")) {
        // Skips the 7 characters of "engine/": engine/core/Log.h leaves core/Log.h, whose folder
        // is "core". A file directly in engine/ gets an empty folder.
        const std::string_view inside = path.substr(7);
        const std::size_t slash = inside.find('/');
        return Place{Kind::Code, 0, "the engine",
                     slash == std::string_view::npos ? "" : std::string(inside.substr(0, slash))};
    }
    if (StartsWith(path, "game/")) return Place{Kind::Code, 1, "the game", ""};
    if (StartsWith(path, "content/")) return Place{Kind::Code, 2, "the content", ""};
    if (StartsWith(path, "apps/")) return Place{Kind::Code, 3, "the app", ""};
    if (StartsWith(path, "tests/engine/") || StartsWith(path, "tests/support/"))
        return Place{Kind::Test, 0, "an engine test", ""};
    if (StartsWith(path, "tests/game/") || StartsWith(path, "tests/content/"))
        return Place{Kind::Test, 2, "a game test", ""};
    // The navigation baker loads the game's scenes at build time, as the app does.
    if (StartsWith(path, "tools/nav_baker/"))
        return Place{Kind::Code, 3, "the navigation baker", ""};
    if (StartsWith(path, "tests/tools/") || StartsWith(path, "tools/"))
        return Place{Kind::Tool, 0, "a tool", ""};
    if (StartsWith(path, "bench/")) return Place{Kind::Test, 3, "a benchmark", ""};
    return std::nullopt;
}

struct Library {
    std::string_view name;
    std::vector<std::string_view> headers;   // patterns of the include names
    std::vector<std::string_view> wrappers;  // patterns of the files allowed to include them
};

const std::vector<Library>& Libraries() {
    // Built once and never changed, so LibraryOf can hand out pointers to its elements. The views
    // refer to string literals, which live as long as the program.
    static const std::vector<Library> libraries = {
        {"SDL",
         {"SDL.h", "SDL_*", "SDL2/*"},
         // The window's own test feeds it the system's events.
         {"engine/platform/Window.cpp", "engine/platform/Device.cpp",
          "tests/engine/render/WindowInputTest.cpp"}},
        {"OpenGL",
         {"epoxy/*", "GL/*", "GLES*/*", "EGL/*"},
         {"engine/render/*.cpp", "engine/platform/Window.cpp"}},
        {"Bullet",
         {"btBulletDynamicsCommon.h", "btBulletCollisionCommon.h", "BulletCollision/*",
          "BulletDynamics/*", "BulletSoftBody/*", "LinearMath/*"},
         {"engine/physics/*.cpp", "engine/physics/BulletMath.h", "engine/physics/BulletQueries.h",
          "engine/physics/BodyProxy.h", "engine/physics/ColliderProxy.h",
          "engine/vehicle/CarController.cpp"}},
        {"OpenAL", {"AL/*"}, {"engine/audio/OpenAlAudioBackend.cpp"}},
        {"Recast/Detour", {"recastnavigation/*", "Recast*", "Detour*"}, {"engine/nav/*.cpp"}},
        {"stb",
         {"stb_*", "stb/*"},
         {"engine/render/Texture.cpp", "engine/render/Font.cpp", "engine/render/Screenshot.cpp",
          "engine/render/SpriteAtlas.cpp"}},
        {"Dear ImGui",
         {"imgui*", "backends/imgui*"},
         {"engine/render/DevOverlay.cpp", "engine/nav/NavMeshOverlay.cpp"}},
        {"spdlog", {"spdlog/*"}, {"engine/core/Log.cpp"}},
    };
    return libraries;
}

const Library* LibraryOf(std::string_view header) {
    for (const Library& library : Libraries()) {
        for (std::string_view pattern : library.headers) {
            if (Matches(pattern, header)) return &library;
        }
    }
    // Null means a header that no rule restricts, such as <vector>.
    return nullptr;
}

std::string Joined(const std::vector<std::string_view>& parts, std::string_view separator) {
    std::string text;
    for (std::string_view part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

// A quoted include names a file beside the includer first, then one from the source root.
std::optional<std::string> InTreeFile(const std::string& includer, const Include& include,
                                      const std::set<std::string, std::less<>>& known) {
    if (!include.quoted) return std::nullopt;
    const std::size_t slash = includer.rfind('/');
    if (slash != std::string::npos) {
        std::string beside = includer.substr(0, slash + 1) + include.name;
        // A file beside the includer wins even when its name looks like a library's: "SDL_keys.h"
        // in game/player/Look.cpp is game/player/SDL_keys.h if that file was given.
        if (known.count(beside)) return beside;
    }
    // A name that starts like a layer counts as in the tree even if no such file was given, so the
    // layer rules still apply to it.
    if (known.count(include.name) || PlaceOf(include.name)) return include.name;
    return std::nullopt;
}

std::optional<std::string> LayerProblem(const Place& from, const Place& to,
                                        const std::string& include) {
    using Kind = Place::Kind;
    const std::string quoted = "\"" + include + "\"";
    // Comes first because tools have rank 0, and comparing ranks alone would let a tool include
    // the engine.
    if ((from.kind == Kind::Tool) != (to.kind == Kind::Tool))
        return from.name + " must not include " + to.name + " (" + quoted +
               "): the tools stand apart from the game";
    if (from.kind == Kind::Tool) return std::nullopt;
    // Has to be asked before the ranks: test support has rank 0, so the game at rank 1 would
    // otherwise be allowed to include it.
    if (from.kind == Kind::Code && to.kind == Kind::Test)
        return from.name + " must not include test code (" + quoted + ")";
    // Equal ranks pass. The game (1) including the content (2) is a problem, the reverse is not.
    if (to.rank > from.rank)
        return from.name + " must not include " + to.name + " (" + quoted +
               "): layers point down, apps → content → game → engine";
    return std::nullopt;
}

struct Edge {
    std::string file;
    int line = 0;
    std::string include;
};

// One cycle per tangle of engine folders that reach one another, as the shortest way round
// from its first folder.
std::vector<LayerCheck::Problem> Cycles(
    const std::map<std::string, std::map<std::string, Edge>>& edges) {
    // Tarjan's strongly connected components.
    std::map<std::string, int> index;
    // The smallest visit number found reachable from a folder without leaving its open tangle;
    // equal to its own number, it marks the tangle's first visited folder.
    std::map<std::string, int> low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::set<std::string>> tangles;
    int next = 0;
    // A std::function, because the lambda has to call itself.
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        index[folder] = low[folder] = next++;
        stack.push_back(folder);
        onStack.insert(folder);
        const auto out = edges.find(folder);
        // A folder that is included but includes no other has no entry.
        if (out != edges.end()) {
            for (const auto& [target, edge] : out->second) {
                if (!index.count(target)) {
                    visit(target);
                    low[folder] = std::min(low[folder], low[target]);
                } else if (onStack.count(target)) {
                    // Targets already off the stack belong to a finished tangle that cannot lead
                    // back here, so they are ignored.
                    low[folder] = std::min(low[folder], index[target]);
                }
            }
        }
        // For anim → audio → camera → anim the numbers are 0, 1 and 2, and the link back lowers
        // all to 0. Camera and audio return here; anim goes on and pops all three.
        if (low[folder] != index[folder]) return;
        std::set<std::string> tangle;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            tangle.insert(member);
        } while (member != folder);
        // A folder alone is no cycle, as Check records no link from a folder to itself.
        if (tangle.size() > 1) tangles.push_back(std::move(tangle));
    };
    for (const auto& [folder, out] : edges) {
        if (!index.count(folder)) visit(folder);
    }

    std::vector<LayerCheck::Problem> problems;
    // Orders the tangles by folder name, so the report does not depend on the order of the visits.
    std::sort(tangles.begin(), tangles.end());
    for (const std::set<std::string>& tangle : tangles) {
        const std::string& start = *tangle.begin();
        // Breadth-first inside the tangle, back to the start.
        std::map<std::string, std::string> cameFrom;
        std::vector<std::string> frontier{start};
        bool closed = false;
        std::string last;
        while (!frontier.empty() && !closed) {
            std::vector<std::string> following;
            for (const std::string& folder : frontier) {
                for (const auto& [target, edge] : edges.at(folder)) {
                    if (!tangle.count(target)) continue;
                    // Each frontier holds folders equally far from the start, so the first one
                    // found to link back closes a shortest loop.
                    if (target == start) {
                        last = folder;
                        closed = true;
                        break;
                    }
                    // The insertion succeeds only the first time a folder is met, which marks it
                    // as seen and keeps its shortest way back.
                    if (cameFrom.emplace(target, folder).second) following.push_back(target);
                }
                if (closed) break;
            }
            frontier = std::move(following);
        }
        std::vector<std::string> path{start};
        // Walks back from the last folder, inserting each right after the start, so the path ends
        // up in forward order. The start is never looked up in `cameFrom`, where it has no entry.
        for (std::string folder = last; folder != start; folder = cameFrom.at(folder))
            path.insert(path.begin() + 1, folder);
        path.push_back(start);

        std::vector<std::string_view> names(path.begin(), path.end());
        LayerCheck::Problem problem;
        problem.message = "the engine folders " + Joined(names, " → ") + " form a cycle:";
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const Edge& edge = edges.at(path[i]).at(path[i + 1]);
            // The problem is placed at the include that makes the first step of the loop.
            if (i == 0) {
                problem.file = edge.file;
                problem.line = edge.line;
            }
            problem.message += "\n    " + edge.file + ":" + std::to_string(edge.line) +
                               " includes \"" + edge.include + "\"";
        }
        problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace

std::vector<LayerCheck::Problem> LayerCheck::Check(const std::vector<SourceFile>& files) {
    std::set<std::string, std::less<>> known;
    // Collected in full before any include is resolved, since an include may name a file that
    // comes later.
    for (const SourceFile& file : files) known.insert(file.path);
    std::vector<const SourceFile*> ordered;
    for (const SourceFile& file : files) ordered.push_back(&file);
    // Sorting pointers leaves the caller's list alone and copies no texts. The order fixes both
    // the report and which include counts as the first between two folders.
    std::sort(ordered.begin(), ordered.end(),
              [](const SourceFile* a, const SourceFile* b) { return a->path < b->path; });

    std::vector<Problem> problems;
    // folder → folder it includes → the first include that does it.
    std::map<std::string, std::map<std::string, Edge>> edges;
    for (const SourceFile* file : ordered) {
        const std::optional<Place> from = PlaceOf(file->path);
        if (!from) continue;
        for (const Include& include : IncludesOf(file->text)) {
            const std::optional<std::string> target = InTreeFile(file->path, include, known);
            if (!target) {
                const Library* library = LibraryOf(include.name);
                const bool wrapper =
                    library && std::any_of(library->wrappers.begin(), library->wrappers.end(),
                                           [&](std::string_view pattern) {
                                               return Matches(pattern, file->path);
                                           });
                if (library && !wrapper) {
                    problems.push_back({file->path, include.line,
                                        std::string(library->name) + " header <" + include.name +
                                            "> outside the engine files that wrap it (" +
                                            Joined(library->wrappers, ", ") + ")"});
                }
                continue;
            }
            const std::optional<Place> to = PlaceOf(*target);
            if (!to) continue;
            if (auto problem = LayerProblem(*from, *to, include.name)) {
                problems.push_back({file->path, include.line, std::move(*problem)});
            }
            // Tests and files directly in engine/ stay out of the graph.
            const bool engineCode =
                from->kind == Place::Kind::Code && from->rank == 0 && !from->folder.empty();
            const bool toEngineCode =
                to->kind == Place::Kind::Code && to->rank == 0 && !to->folder.empty();
            if (engineCode && toEngineCode && from->folder != to->folder) {
                // emplace keeps an existing entry, so the first include in path and line order
                // stands for the link.
                edges[from->folder].emplace(to->folder,
                                            Edge{file->path, include.line, include.name});
            }
        }
    }
    // Needs the complete graph, so cycles come after all other problems.
    for (Problem& cycle : Cycles(edges)) problems.push_back(std::move(cycle));
    return problems;
}

}  // namespace tools
