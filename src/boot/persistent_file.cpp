/*
 * Loads a file's bytes unchanged into a string, turning a failed open into an exception with the
 * path and the errno text.
 */
#include "boot/persistent_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmor {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::runtime_error("cannot " + what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

std::string ReadAllText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        Fail("read", path);
    std::ostringstream text;
    // An empty file sets failbit on text, not on in, so it gives an empty string.
    text << in.rdbuf();
    if (in.bad())
        Fail("read", path);
    return text.str();
}

}  // namespace velmor
