#pragma once

#include <CLI/CLI.hpp>

#include <iosfwd>

namespace velmor {

// The root of the velmor command line: --help, --version, exactly one command.
void ConfigureRootCommand(CLI::App& app);

// Parses the arguments and runs the chosen command. Help and version go to out with status 0;
// any error is one line on err naming its cause, with status 2.
int RunCommandLine(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                   std::ostream& err);

}  // namespace velmor
