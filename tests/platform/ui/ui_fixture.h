#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/engine.h"
#include "support/temp_dir.h"

namespace velmor::test {

// An engine whose resources folder holds the Demo package of this folder and
// whatever a test writes beside it.
class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        std::filesystem::copy(
            std::filesystem::path(VELMOR_SOURCE_DIR) / "tests/platform/ui/resources",
            resources.path(), std::filesystem::copy_options::recursive);
        engine.app().resourcesPath = resources.path().string();
    }

    void WriteResource(const std::string& relative, const std::string& text) {
        auto file = resources / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    TempDir resources;
    Engine engine;
};

}  // namespace velmor::test
