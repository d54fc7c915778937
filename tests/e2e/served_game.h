#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "e2e/velmor_program.h"

namespace velmor::test {

// A game of one main script (and optional content files), packed in dir with the defaults
// of `velmor pack` and served by `velmor serve` on a free port for as long as it lives.
class ServedGame {
  public:
    ServedGame(const std::filesystem::path& dir, const std::string& mainScript);

    // The words after `velmor` that boot it: its velmor.json, the publisher, data in data/.
    std::string RunArguments() const;
    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<VelmorChild> serve_;
    std::string publisher_;
};

}  // namespace velmor::test
