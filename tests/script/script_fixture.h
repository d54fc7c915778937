#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "support/temp_dir.h"

namespace velmor::test {

// An engine on the virtual clock over a temporary data directory with its own
// settings store and the script pass phrase; the log is captured.
class ScriptTest : public ::testing::Test {
  protected:
    ScriptTest();
    ~ScriptTest() override;

    // Writes <data>/LuaPath/<relativePath>, enciphered unless the platform is
    // the development platform.
    void WriteScript(const std::string& relativePath, const std::string& source);
    void WriteFile(const std::filesystem::path& file, const std::string& bytes);
    void RunFrames(int count);
    bool Logged(const std::string& part) const;

    TempDir data;
    Engine engine;
    std::vector<std::string> log;
};

}  // namespace velmor::test
