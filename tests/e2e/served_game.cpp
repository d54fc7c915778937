/*
 * Packs and serves a one-script game entirely in the constructor, which throws runtime_error with
 * the program's output if a step fails, so a constructed object has a known address for
 * RunArguments().
 */
#include "e2e/served_game.h"

#include <fstream>
#include <regex>
#include <stdexcept>

namespace velmor::test {

namespace fs = std::filesystem;

ServedGame::ServedGame(const fs::path& dir, const std::string& mainScript) : dir_(dir) {
    fs::create_directories(dir / "src/scripts");
    std::ofstream(dir / "src/scripts/Main.lua", std::ios::binary | std::ios::trunc) << mainScript;
    auto pack = RunVelmor(dir, "pack --src src --package-out out/package --server-out out/server");
    if (pack.status != 0)
        throw std::runtime_error("velmor pack failed: " + pack.err);
    // Port 0 lets the system pick a free port, so the address is known only from the output, once
    // the ready line has appeared.
    serve_ = std::make_unique<VelmorChild>(
        dir, std::vector<std::string>{"serve", "out/server", "--port", "0"});
    if (!serve_->WaitForOutput("(Ctrl-C stops)"))
        throw std::runtime_error("velmor serve did not start: " + serve_->output());
    std::smatch match;
    const std::string& output = serve_->output();
    if (!std::regex_search(output, match, std::regex(R"( at (http://127\.0\.0\.1:[0-9]+) )")))
        throw std::runtime_error("velmor serve names no address: " + output);
    publisher_ = match[1];
}

std::string ServedGame::RunArguments() const {
    // The configuration was packed before the port was chosen, so --publisher has to supply the
    // real address.
    return "run --config " + Quoted(dir_ / "out/dev-config/velmor.json") + " --publisher " +
           publisher_ + " --data " + Quoted(dir_ / "data");
}

}  // namespace velmor::test
