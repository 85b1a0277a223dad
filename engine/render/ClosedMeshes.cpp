#include "engine/render/ClosedMeshes.h"

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

namespace {

// A vertex's place: positions closer than a hundred-thousandth of the mesh's size fall together,
// so the seam of a cylinder, where its last vertex comes back round to its first, is one edge.
struct PlaceKey {
    std::int64_t x, y, z;
    bool operator==(const PlaceKey&) const = default;
};

struct PlaceHash {
    std::size_t operator()(const PlaceKey& key) const {
        return (static_cast<std::size_t>(key.x) * 73856093u) ^
               (static_cast<std::size_t>(key.y) * 19349663u) ^
               (static_cast<std::size_t>(key.z) * 83492791u);
    }
};

}  // namespace

bool ClosedMeshes::Closed(const Mesh& mesh) {
    const std::vector<glm::vec3>& vertices = mesh.Vertices();
    const std::vector<std::uint32_t>& triangles = mesh.Triangles();
    if (triangles.empty() || triangles.size() % 3 != 0) return false;
    const float size = glm::length(mesh.GetBounds().Size());
    const double step = std::max(static_cast<double>(size), 1e-6) * 1e-5;
    std::unordered_map<PlaceKey, std::uint32_t, PlaceHash> places;
    std::vector<std::uint32_t> place(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::dvec3 at = glm::round(glm::dvec3(vertices[i]) / step);
        const PlaceKey key{static_cast<std::int64_t>(at.x), static_cast<std::int64_t>(at.y),
                           static_cast<std::int64_t>(at.z)};
        place[i] = places.try_emplace(key, static_cast<std::uint32_t>(places.size())).first->second;
    }
    // Directed edges between places; a closed surface has each once, and its reverse once.
    std::vector<std::uint64_t> edges;
    edges.reserve(triangles.size());
    std::vector<std::size_t> faces;  // the triangles that are not squeezed into a line
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        if (triangles[t] >= vertices.size() || triangles[t + 1] >= vertices.size() ||
            triangles[t + 2] >= vertices.size()) {
            return false;
        }
        const std::uint32_t a = place[triangles[t]];
        const std::uint32_t b = place[triangles[t + 1]];
        const std::uint32_t c = place[triangles[t + 2]];
        // Two corners in one place (the fan round a sphere's pole): it covers no pixel.
        if (a == b || b == c || c == a) continue;
        faces.push_back(t);
        edges.push_back((std::uint64_t{a} << 32) | b);
        edges.push_back((std::uint64_t{b} << 32) | c);
        edges.push_back((std::uint64_t{c} << 32) | a);
    }
    if (faces.empty()) return false;
    std::vector<std::uint64_t> sorted = edges;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;
    const bool paired = std::all_of(sorted.begin(), sorted.end(), [&](std::uint64_t edge) {
        const std::uint64_t reverse = (edge << 32) | (edge >> 32);
        return std::binary_search(sorted.begin(), sorted.end(), reverse);
    });
    if (!paired) return false;
    // The shells, joined through their edges, and the volume each encloses (six times it, from
    // the triangles' fronts).
    std::vector<std::uint32_t> shell(places.size());
    for (std::uint32_t i = 0; i < shell.size(); ++i) shell[i] = i;
    const auto root = [&shell](std::uint32_t i) {
        while (shell[i] != i) i = shell[i] = shell[shell[i]];
        return i;
    };
    for (const std::uint64_t edge : edges) {
        shell[root(static_cast<std::uint32_t>(edge >> 32))] =
            root(static_cast<std::uint32_t>(edge));
    }
    std::unordered_map<std::uint32_t, double> volumes;
    for (const std::size_t t : faces) {
        const glm::dvec3 a = vertices[triangles[t]];
        const glm::dvec3 b = vertices[triangles[t + 1]];
        const glm::dvec3 c = vertices[triangles[t + 2]];
        volumes[root(place[triangles[t]])] += glm::dot(a, glm::cross(b, c));
    }
    return std::all_of(volumes.begin(), volumes.end(),
                       [](const auto& each) { return each.second > 0.0; });
}

bool ClosedMeshes::IsClosed(const Mesh& mesh, std::uint64_t frame) {
    Entry& entry = meshes_[mesh.Id()];
    entry.lastUsed = frame;
    if (entry.version != mesh.Version()) {
        entry.version = mesh.Version();
        entry.closed = Closed(mesh);
    }
    return entry.closed;
}

void ClosedMeshes::Evict(std::uint64_t frame, std::uint64_t frames) {
    std::erase_if(meshes_, [&](const auto& each) { return frame - each.second.lastUsed > frames; });
}

}  // namespace engine
