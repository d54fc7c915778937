/*
 * Registers the commands on one CLI11 app over the standard streams, runs the chosen one and
 * returns its exit status.
 */
#include <iostream>

#include "app/command_context.h"
#include "app/command_line.h"
#include "app/decipher_command.h"
#include "app/demo_command.h"
#include "app/encipher_command.h"
#include "app/keygen_rsa_command.h"
#include "app/pack_command.h"
#include "app/run_command.h"
#include "app/serve_command.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const velmor::CommandContext context{std::cin, std::cout, std::cerr};
    CLI::App app;
    velmor::ConfigureRootCommand(app);

    velmor::AddEncipherCommand(app, context);
    velmor::AddDecipherCommand(app, context);
    velmor::AddKeygenRsaCommand(app, context);
    velmor::AddPackCommand(app, context);
    // The status of a command that runs until it ends or is interrupted.
    int commandStatus = 0;
    velmor::AddServeCommand(app, context, commandStatus);
    velmor::AddRunCommand(app, context, commandStatus);
    velmor::AddDemoCommand(app, context, commandStatus);

    int status = velmor::RunCommandLine(app, argc, argv, std::cout, std::cerr);
    // A parse or command error wins. Otherwise the long-running command's own result counts: if it
    // stored 1 and parsing returned 0, the program exits with 1.
    return status != 0 ? status : commandStatus;
}
