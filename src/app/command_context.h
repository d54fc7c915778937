#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace velmor {

// The streams a command reads and writes; main passes the process's own, tests their own.
struct CommandContext {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;

    // All of standard input; throws std::runtime_error when it cannot be read.
    std::string ReadInput() const;
    // Writes the whole result at once and flushes; throws std::runtime_error on failure.
    void WriteOutput(std::string_view text) const;
};

}  // namespace velmor
