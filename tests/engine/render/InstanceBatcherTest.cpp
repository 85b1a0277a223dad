/*
 * Checks how a list of draws is packed for instanced drawing. Build groups draws that share a
 * mesh, a material and a handedness into batches, and writes a model matrix and a normal matrix
 * per draw into one flat float array, where a batch is a range given by its first instance and its
 * count. The fixture makes real scene objects for the draws and reads the matrices back out of
 * that array.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Engine.h"
#include "engine/render/InstanceBatcher.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

class InstanceBatcherTest : public ::testing::Test {
protected:
    // Adds a new object to the active scene for every draw. The item points to a renderer that the
    // scene owns, so it is valid only while the engine lives.
    DrawItem Draw(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                  const glm::mat4& model) {
        MeshRenderer& renderer =
            engine.Scenes().ActiveScene().CreateObject("thing").AddComponent<MeshRenderer>(
                std::move(mesh), std::move(material));
        return {&renderer, model, 0.0f, 0.0f};
    }

    // The model matrix of instance `index`.
    glm::mat4 Model(int index) const {
        return glm::make_mat4(&batcher.Instances()[static_cast<std::size_t>(index) *
                                                   InstanceBatcher::kFloatsPerInstance]);
    }
    // The normal matrix follows the model matrix's 16 floats within an instance, as nine floats
    // without padding. Both are read column by column, as glm stores them.
    glm::mat3 Normal(int index) const {
        return glm::make_mat3(&batcher.Instances()[static_cast<std::size_t>(index) *
                                                       InstanceBatcher::kFloatsPerInstance +
                                                   16]);
    }

    Engine engine;
    InstanceBatcher batcher;
    // The tree and the lamp have the same shape but are separate Mesh objects. They must not be
    // merged, so batching goes by the object and not by its contents.
    std::shared_ptr<Mesh> tree = std::make_shared<Mesh>(Primitives::Box());
    std::shared_ptr<Mesh> lamp = std::make_shared<Mesh>(Primitives::Box());
    std::shared_ptr<Material> bark = std::make_shared<Material>();
    std::shared_ptr<Material> iron = std::make_shared<Material>();
};

glm::mat4 At(float x) {
    return glm::translate(glm::mat4(1.0f), {x, 0.0f, 0.0f});
}

TEST_F(InstanceBatcherTest, RepeatsOfAMeshAndMaterialBecomeOneBatchInTheirOrder) {
    const glm::mat4 stretched = glm::scale(At(6.0f), {2.0f, 1.0f, 1.0f});
    // One negative scale mirrors the model and reverses its triangles' winding. It can't share a
    // batch with the other trees, although mesh and material are the same.
    const glm::mat4 mirrored = glm::scale(At(7.0f), {-1.0f, 1.0f, 1.0f});
    const std::vector<DrawItem> draws{
        Draw(tree, bark, At(1.0f)), Draw(lamp, iron, At(2.0f)),  Draw(tree, bark, At(3.0f)),
        Draw(tree, iron, At(4.0f)), Draw(tree, bark, stretched), Draw(lamp, iron, At(5.0f)),
        Draw(tree, bark, mirrored),
    };
    batcher.Build(draws, true);
    const auto& batches = batcher.Batches();
    ASSERT_EQ(batches.size(), 4u);
    // By first appearance: trees of bark, lamps, trees of iron, then the mirrored tree, whose
    // triangles wind the other way.
    EXPECT_EQ(batches[0].mesh, tree.get());
    EXPECT_EQ(batches[0].material, bark.get());
    EXPECT_EQ(batches[0].count, 3);
    EXPECT_EQ(batches[1].mesh, lamp.get());
    EXPECT_EQ(batches[1].count, 2);
    EXPECT_EQ(batches[2].material, iron.get());
    EXPECT_EQ(batches[2].count, 1);
    EXPECT_TRUE(batches[3].mirrored);
    EXPECT_FALSE(batches[0].mirrored);
    // Instances lie batch after batch, each batch's in the draws' order.
    EXPECT_EQ(batches[0].first, 0);
    // A batch starts where the ones before it end: 3 trees, then 2 lamps, then 1 iron tree, so the
    // mirrored tree is instance 6 and there are 7 in all.
    EXPECT_EQ(batches[1].first, 3);
    EXPECT_EQ(batches[3].first, 6);
    EXPECT_EQ(batcher.Instances().size(), 7 * InstanceBatcher::kFloatsPerInstance);
    EXPECT_EQ(Model(0), At(1.0f));
    // The second bark tree was third in the list; the lamp between them has moved behind all the
    // bark trees.
    EXPECT_EQ(Model(1), At(3.0f));
    EXPECT_EQ(Model(2), stretched);
    EXPECT_EQ(Model(3), At(2.0f));
    EXPECT_EQ(Model(4), At(5.0f));
    // The normal matrix undoes the stretch: a normal along x comes out halved.
    EXPECT_FLOAT_EQ((Normal(2) * glm::vec3(1.0f, 0.0f, 0.0f)).x, 0.5f);
}

TEST_F(InstanceBatcherTest, WithoutMergingEveryDrawKeepsItsPlace) {
    const std::vector<DrawItem> draws{Draw(tree, bark, At(1.0f)), Draw(lamp, iron, At(2.0f)),
                                      Draw(tree, bark, At(3.0f))};
    // The first and last draw could share a batch, but with merging off they stay apart and in
    // their places.
    batcher.Build(draws, false);
    ASSERT_EQ(batcher.Batches().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(batcher.Batches()[static_cast<std::size_t>(i)].first, i);
        EXPECT_EQ(batcher.Batches()[static_cast<std::size_t>(i)].count, 1);
        EXPECT_EQ(Model(i), At(static_cast<float>(i + 1)));
    }
    // Building again replaces the earlier result, so an empty list must leave nothing of the three
    // draws.
    batcher.Build({}, true);
    EXPECT_TRUE(batcher.Batches().empty());
    EXPECT_TRUE(batcher.Instances().empty());
}

}  // namespace
}  // namespace engine
