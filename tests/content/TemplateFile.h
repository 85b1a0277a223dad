#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/scene/SceneReader.h"

namespace test {

// The content folder's template file `file`, read with the types `engine` has; a file that does
// not read fails the test and gives an empty template.
inline engine::Template TemplateFile(engine::Engine& engine, std::string_view file) {
    const engine::Result<engine::Template> read = engine::SceneReader::TemplateFile(engine, file);
    EXPECT_TRUE(read) << read.Error();
    return read ? *read : engine::Template();
}

}  // namespace test
