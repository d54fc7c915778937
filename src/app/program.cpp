/*
 * Assembles the velmor program: registers each command on one app, parses the arguments and
 * combines the two possible exit statuses.
 */
#include "app/program.h"

#include <iostream>

#include "app/command_context.h"
#include "app/command_line.h"
#include "app/decipher_command.h"
#include "app/demo_command.h"
#include "app/encipher_command.h"
#include "app/keygen_rsa_command.h"
#include "app/keygen_sign_command.h"
#include "app/lua_api_command.h"
#include "app/pack_command.h"
#include "app/run_command.h"
#include "app/serve_command.h"

namespace velmor {

int RunVelmorProgram(int argc, const char* const* argv) {
    // Must come before any input or output. From then on the C++ streams buffer apart from C
    // stdio, so mixed output can appear out of order.
    std::ios::sync_with_stdio(false);
    const CommandContext context{std::cin, std::cout, std::cerr};
    CLI::App app;
    ConfigureRootCommand(app);

    AddEncipherCommand(app, context);
    AddDecipherCommand(app, context);
    AddKeygenRsaCommand(app, context);
    AddKeygenSignCommand(app, context);
    AddPackCommand(app, context);
    AddLuaApiCommand(app, context);
    // The status of a command that runs until it ends or is interrupted.
    int commandStatus = 0;
    AddServeCommand(app, context, commandStatus);
    AddRunCommand(app, context, commandStatus);
    AddDemoCommand(app, context, commandStatus);

    int status = RunCommandLine(app, argc, argv, std::cout, std::cerr);
    // An error from parsing or running comes first; otherwise the status stored by serve, run or
    // demo is returned, or 0 for the others.
    return status != 0 ? status : commandStatus;
}

}  // namespace velmor
