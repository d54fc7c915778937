#include "app/command_line.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>

namespace velmor {
namespace {

constexpr int kErrorStatus = 2;

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

int Fail(std::ostream& err, const std::string& message) {
    err << "velmor: " << OneLine(message) << std::endl;
    return kErrorStatus;
}

// The help of the command being parsed: "velmor pack --help" for an error in pack's options.
std::string HelpFor(const CLI::App& app) {
    std::string command = app.get_name();
    for (const CLI::App* parsed = &app; !parsed->get_subcommands().empty();) {
        parsed = parsed->get_subcommands().front();
        command += " " + parsed->get_name();
    }
    return command + " --help";
}

}  // namespace

void ConfigureRootCommand(CLI::App& app) {
    app.name("velmor");
    app.description("The native shell of the card-battle game and its content tools.");
    app.set_version_flag("--version", std::string("velmor ") + VELMOR_VERSION);
    // Not require_subcommand(1): that check runs before the one for unexpected words, and
    // "velmor frobnicate" would then be told that a command is missing.
    app.require_subcommand(0, 1);
    app.callback([&app] {
        if (app.get_subcommands().empty()) {
            throw std::runtime_error("no command given (see velmor --help)");
        }
    });
}

int RunCommandLine(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                   std::ostream& err) {
    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::Success& success) {
        return app.exit(success, out, err);
    } catch (const CLI::ParseError& error) {
        return Fail(err, std::string(error.what()) + " (see " + HelpFor(app) + ")");
    } catch (const std::exception& error) {
        return Fail(err, error.what());
    }
}

}  // namespace velmor
