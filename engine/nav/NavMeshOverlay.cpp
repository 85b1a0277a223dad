/*
 * Registers a panel whose callback looks up the engine's navigation surface each time it runs,
 * prints its counts and then paints on ImGui's background draw list. The mesh, its links and the
 * agents' routes are separate passes that share one Projector, which turns world points into
 * screen points and refuses those behind the camera. Geometry is read afresh on each run; only the
 * two checkbox choices last between runs.
 */
#include "engine/nav/NavMeshOverlay.h"

#include <array>
#include <vector>

#include <imgui.h>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/render/DevOverlay.h"

namespace engine {
namespace {

// One translucent colour per area, in NavAreas order.
constexpr std::array<ImU32, NavAreas::kCount> kAreaColours{
    IM_COL32(80, 170, 255, 70),   // Walkable
    IM_COL32(40, 40, 40, 70),     // Not Walkable
    IM_COL32(255, 255, 80, 70),   // Jump
    IM_COL32(80, 230, 120, 90),   // SideWalk
    IM_COL32(255, 160, 40, 100),  // WalkAndRoad
    IM_COL32(220, 60, 60, 70),    // Road
    IM_COL32(200, 90, 230, 90),   // HouseAI
};
constexpr ImU32 kEdge = IM_COL32(20, 30, 40, 120);
constexpr ImU32 kLink = IM_COL32(255, 255, 80, 230);
constexpr ImU32 kRoute = IM_COL32(255, 255, 255, 230);
// Nothing is drawn beyond this distance from the camera, metres; the whole City is too much.
constexpr float kDrawRange = 80.0f;

// The camera is held by reference, so a Projector must not outlive the panel run that makes it.
struct Projector {
    const Camera& camera;
    float screenHeight;
    // False behind the camera.
    bool operator()(const glm::vec3& world, ImVec2& out) const {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        if (screen.z <= 0.0f) return false;
        // The camera's y grows upwards and ImGui's downwards: on a screen 1080 high, a y of 1000
        // becomes 80.
        out = ImVec2(screen.x, screenHeight - screen.y);
        return true;
    }
};

void DrawMesh(const NavMesh& mesh, const Projector& project, const glm::vec3& eye) {
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    std::vector<ImVec2> points;
    mesh.ForEachPolygon([&](std::span<const glm::vec3> outline, int area) {
        // The range is judged by the first corner alone, which spares measuring the whole outline.
        if (outline.empty() || glm::distance(outline.front(), eye) > kDrawRange) return;
        // One buffer serves every polygon, so it must be emptied before the next outline goes in.
        points.clear();
        for (const glm::vec3& corner : outline) {
            ImVec2 at;
            // One corner behind the camera drops the whole polygon, as nothing here clips an
            // outline to the view.
            if (!project(corner + glm::vec3(0.0f, 0.03f, 0.0f), at)) return;
            points.push_back(at);
        }
        if (points.size() < 3) return;
        // An area outside the table takes the first colour, so the index stays within the array.
        const ImU32 colour = area >= 0 && area < NavAreas::kCount
                                 ? kAreaColours[static_cast<std::size_t>(area)]
                                 : kAreaColours[0];
        draw.AddConvexPolyFilled(points.data(), static_cast<int>(points.size()), colour);
        draw.AddPolyline(points.data(), static_cast<int>(points.size()), kEdge, ImDrawFlags_Closed,
                         1.0f);
    });
    for (const NavLink& link : mesh.Source().links) {
        ImVec2 a;
        ImVec2 b;
        if (project(link.start, a) && project(link.end, b)) draw.AddLine(a, b, kLink, 2.5f);
    }
}

// Joins neighbouring corners, so a route of four corners gives three lines and one of fewer than
// two gives none.
void DrawRoutes(const NavMeshSurface& surface, const Projector& project) {
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    std::vector<glm::vec3> corners;
    for (const NavAgent* agent : surface.Agents()) {
        agent->CurrentPath(corners);
        for (std::size_t i = 1; i < corners.size(); ++i) {
            ImVec2 a;
            ImVec2 b;
            const glm::vec3 lift(0.0f, 0.1f, 0.0f);
            // Only the segment with an end behind the camera is left out; the rest of the route is
            // still drawn.
            if (project(corners[i - 1] + lift, a) && project(corners[i] + lift, b)) {
                draw.AddLine(a, b, kRoute, 2.0f);
            }
        }
    }
}

}  // namespace

// The callback keeps a reference to the engine, which must outlive the panel.
void NavMeshOverlay::AddTo(DevOverlay& overlay, Engine& engine) {
    overlay.AddPanel("Navigation", [&engine] {
        // Static, so the choices survive a change of scene.
        static bool showMesh = true;
        static bool showRoutes = true;
        NavMeshSurface* surface = NavMeshSurface::Find(engine);
        if (!surface) {
            ImGui::TextUnformatted("no navigation mesh in this scene");
            return;
        }
        const NavMesh& mesh = surface->Mesh();
        ImGui::Text("tiles %d, polygons %d", mesh.TileCount(), mesh.PolygonCount());
        ImGui::Text("agents %d", static_cast<int>(surface->Agents().size()));
        ImGui::Checkbox("mesh by area", &showMesh);
        ImGui::SameLine();
        ImGui::Checkbox("agent routes", &showRoutes);
        const Camera* camera = Camera::Main(engine);
        // Without a main camera the counts and checkboxes still show, but nothing can be
        // projected.
        if (!camera) return;
        const Projector project{*camera, ImGui::GetIO().DisplaySize.y};
        if (showMesh) DrawMesh(mesh, project, camera->GetTransform().Position());
        if (showRoutes) DrawRoutes(*surface, project);
    });
}

}  // namespace engine
