#pragma once

namespace velmor {

// The velmor program: every command on the standard streams; returns the exit status.
int RunVelmorProgram(int argc, const char* const* argv);

}  // namespace velmor
