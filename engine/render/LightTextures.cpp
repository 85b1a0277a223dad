/*
 * Keeps two integer textures of fixed size and refills them for each view. Init allocates them for
 * the fullest grid Build can produce; Upload then overwrites the part in use and leaves both bound
 * for drawing. Init has to succeed first, because Upload replaces texels and allocates nothing.
 */
#include "engine/render/LightTextures.h"

#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/render/LightClusters.h"

namespace engine {
namespace {

// A cluster's range is one two-channel texel.
static_assert(sizeof(LightClusters::Range) == 2 * sizeof(std::uint16_t));
constexpr int kClusterColumns = LightClusters::kTilesX * LightClusters::kTilesY;
// Rounded up to whole rows: 2304 clusters of 16 indices fill exactly 36 rows of 1024.
constexpr int kIndexRows = (LightClusters::kClusters * LightClusters::kMaxLightsPerCluster +
                            LightTextures::kIndexRow - 1) /
                           LightTextures::kIndexRow;

// Integer textures are complete only when they do not filter.
GLuint MakeTexture(GLint format, int width, int height, GLenum layout, GLenum type) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The null pointer reserves storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, layout, type, nullptr);
    return name;
}

void Bind(int unit, GLuint texture) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

}  // namespace

LightTextures::~LightTextures() {
    const GLuint names[] = {clusters_, indices_};
    for (const GLuint name : names) {
        // The names are still zero if Init never ran.
        if (name) glDeleteTextures(1, &name);
    }
}

bool LightTextures::Init() {
    // Clears errors left by earlier calls, so the check below sees only those of the textures.
    while (glGetError() != GL_NO_ERROR) {
    }
    clusters_ = MakeTexture(GL_RG16UI, kClusterColumns, LightClusters::kSlices, GL_RG_INTEGER,
                            GL_UNSIGNED_SHORT);
    indices_ = MakeTexture(GL_R16UI, kIndexRow, kIndexRows, GL_RED_INTEGER, GL_UNSIGNED_SHORT);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() != GL_NO_ERROR) {
        // The names are kept on failure, and the destructor deletes them.
        Log::Error("Renderer: the driver refuses the light textures; only the sun lights");
        return false;
    }
    return true;
}

void LightTextures::Upload(const LightClusters& clusters) {
    Bind(kClusterUnit, clusters_);
    // Ranges are two 16-bit numbers each, laid out as the texture wants them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kClusterColumns, LightClusters::kSlices, GL_RG_INTEGER,
                    GL_UNSIGNED_SHORT, clusters.Ranges().data());

    Bind(kIndexUnit, indices_);
    const std::vector<std::uint16_t>& indices = clusters.Indices();
    // 1500 indices round up to 2 rows.
    const int rows = static_cast<int>((indices.size() + kIndexRow - 1) / kIndexRow);
    // With no indices the old texels stay, but every range then has a count of zero, so the shader
    // reads none.
    if (rows > 0) {
        // The upload is a full rectangle; without the padding GL would read past the end of the
        // list.
        std::vector<std::uint16_t> padded(static_cast<std::size_t>(rows * kIndexRow), 0);
        std::copy(indices.begin(), indices.end(), padded.begin());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kIndexRow, rows, GL_RED_INTEGER, GL_UNSIGNED_SHORT,
                        padded.data());
    }
    // Back to GL's default alignment and to unit 0, so later uploads and binds are not affected.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
