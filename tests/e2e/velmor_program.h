#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <chrono>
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

// The velmor program of this build (or another one) running as a child process with its
// standard output and error in one pipe that the test reads; killed when still running
// at destruction.
class VelmorChild {
  public:
    // Starts `program arguments...` in dir with the environment plus `environment`
    // ("NAME=value" entries).
    VelmorChild(const std::filesystem::path& dir, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {},
                const std::filesystem::path& program = VELMOR_PROGRAM);
    ~VelmorChild();
    VelmorChild(const VelmorChild&) = delete;
    VelmorChild& operator=(const VelmorChild&) = delete;

    // Reads the output until it holds text; false when the program ended or 60 s passed first.
    bool WaitForOutput(const std::string& text);
    void Signal(int signal);
    // Reads the output to its end and returns the exit status (-1 when a signal ended the
    // program, or it had to be killed after 60 s).
    int Wait();
    const std::string& output() const { return output_; }

  private:
    // Reads what is there within the deadline; false at the end of the output.
    bool ReadSome(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
};

// The path in single quotes, for a shell word list.
std::string Quoted(const std::filesystem::path& path);

// The text, or its start and end when it is too long for a failure message.
std::string Excerpt(const std::string& text);

// Whether every piece occurs in the text, each after the one before it; names the
// first that does not.
::testing::AssertionResult AppearInOrder(const std::string& text,
                                         const std::vector<std::string>& pieces);

// Whether the output shows some progress bar ("[###---] 12/100") and every one of them
// with a value no larger than its maximum; names the first that overflows.
::testing::AssertionResult BarsStopAtTheirMaximum(const std::string& output);

}  // namespace velmor::test
