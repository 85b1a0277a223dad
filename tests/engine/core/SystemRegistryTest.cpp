/*
 * Checks that an engine's registry makes a system on the first GetOrCreate, hands back that same
 * object later, and uses an added object instead of making one.
 */
#include "engine/core/SystemRegistry.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// A per-engine cache that notes when it goes.
struct Cache {
    std::vector<int>* gone = nullptr;
    int id = 0;
    ~Cache() {
        if (gone) gone->push_back(id);
    }
};

TEST(SystemRegistryTest, WhatItMakesBelongsToOneEngineAndGoesWithIt) {
    std::vector<int> gone;
    {
        Engine first;
        Engine second;
        Cache& cache = first.Systems().GetOrCreate<Cache>();
        cache.gone = &gone;
        cache.id = 1;
        EXPECT_EQ(&first.Systems().GetOrCreate<Cache>(), &cache);
        EXPECT_EQ(first.Systems().Get<Cache>(), &cache);

        Cache& other = second.Systems().GetOrCreate<Cache>();
        EXPECT_NE(&other, &cache);
        EXPECT_EQ(other.id, 0) << "a second engine starts with its own, empty cache";
        other.gone = &gone;
        other.id = 2;
        first.Shutdown();
    }
    // Locals are destroyed in reverse order, so second notes 2 before first notes 1; a Shutdown
    // that already dropped the cache would have given 1, 2.
    EXPECT_EQ(gone, (std::vector<int>{2, 1}));
}

TEST(SystemRegistryTest, ARegisteredSystemIsUsedRatherThanMade) {
    // Declared before the registry, so it outlives the reference handed to Add.
    Cache hosts;
    SystemRegistry systems;
    systems.Add(hosts);
    EXPECT_EQ(&systems.GetOrCreate<Cache>(), &hosts);
}

}  // namespace
}  // namespace engine
