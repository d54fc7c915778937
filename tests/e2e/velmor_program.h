#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmor::test {

// What a child process left behind.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path& path);

// Runs a shell command line in dir, standard input empty, and collects its outputs.
Outcome RunInShell(const std::filesystem::path& dir, const std::string& commandLine);

// Runs the velmor program of this build with the arguments (a shell word list) in dir.
Outcome RunVelmor(const std::filesystem::path& dir, const std::string& arguments);

// The path in single quotes, for a shell word list.
std::string Quoted(const std::filesystem::path& path);

// The text, or its start and end when it is too long for a failure message.
std::string Excerpt(const std::string& text);

// Whether every piece occurs in the text, each after the one before it; names the
// first that does not.
::testing::AssertionResult AppearInOrder(const std::string& text,
                                         const std::vector<std::string>& pieces);

}  // namespace velmor::test
