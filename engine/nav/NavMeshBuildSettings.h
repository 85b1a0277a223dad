#pragma once

namespace engine {

// How the navigation mesh is voxelised and for which agent. Lengths in metres, angles in
// degrees. The mesh keeps `agentRadius` clear of walls and steps; an agent of another radius
// still walks it, only nearer or farther from the edges.
struct NavMeshBuildSettings {
    float cellSize = 0.25f;    // horizontal voxel size
    float cellHeight = 0.02f;  // vertical voxel size; fine enough to tell a kerb from a crack
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.06f;  // taller steps (kerbs) cut the mesh; off-mesh links bridge them
    float agentMaxSlope = 45.0f;
    int tileSize = 64;           // cells along each side of a tile
    float minRegionArea = 2.0f;  // square metres; smaller islands are dropped
    float mergeRegionArea = 20.0f;
    float maxEdgeLength = 12.0f;
    float maxSimplificationError = 1.3f;  // in cells
    float detailSampleDistance = 6.0f;    // in cells
    float detailSampleMaxError = 1.0f;    // in cell heights
};

}  // namespace engine
