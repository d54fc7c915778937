/*
 * Moves whole texts through a command's streams and turns stream failures into exceptions.
 */
#include "app/command_context.h"

#include <istream>
#include <ostream>
#include <stdexcept>

namespace velmor {

std::string CommandContext::ReadInput() const {
    std::string text;
    char buffer[1 << 16];
    // The last, short read fails but still has bytes in gcount: 70000 bytes arrive as 65536 and
    // then 4464.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad())
        throw std::runtime_error("cannot read standard input");
    return text;
}

void CommandContext::WriteOutput(std::string_view text) const {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushed before the check, so an error held back by buffering still shows.
    out.flush();
    if (!out)
        throw std::runtime_error("cannot write standard output");
}

}  // namespace velmor
