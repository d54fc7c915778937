// velmor that stops itself at a pause point of the boot, so a test can kill it there:
//
//     velmor_paused --pause-at NAME[=N] ARGUMENTS...
//
// runs `velmor ARGUMENTS...` and raises SIGSTOP the first time the boot reaches the
// point NAME (kPausePoints) with a count of at least N (default 0).
#include <signal.h>

#include <atomic>
#include <cstddef>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/program.h"
#include "boot/pause_points.h"

namespace {

struct PauseRequest {
    velmor::PausePoint point;
    size_t count;
};

std::optional<PauseRequest> ParseRequest(std::string_view text) {
    size_t equals = text.find('=');
    std::string_view name = text.substr(0, equals);
    size_t count = 0;
    if (equals != std::string_view::npos) {
        std::string digits(text.substr(equals + 1));
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        count = std::stoul(digits);
    }
    for (const auto& named : velmor::kPausePoints)
        if (named.name == name)
            return PauseRequest{named.point, count};
    return std::nullopt;
}

std::atomic<bool> paused{false};

}  // namespace

int main(int argc, char** argv) {
    std::optional<PauseRequest> request;
    if (argc >= 3 && std::string_view(argv[1]) == "--pause-at")
        request = ParseRequest(argv[2]);
    if (!request) {
        std::cerr << "usage: velmor_paused --pause-at NAME[=N] ARGUMENTS... (NAME one of";
        for (const auto& named : velmor::kPausePoints)
            std::cerr << " " << named.name;
        std::cerr << ")\n";
        return 2;
    }
    velmor::SetPauseHook([wanted = *request](velmor::PausePoint point, size_t count) {
        if (point == wanted.point && count >= wanted.count && !paused.exchange(true))
            raise(SIGSTOP);
    });
    argv[2] = argv[0];
    return velmor::RunVelmorProgram(argc - 2, argv + 2);
}
