#pragma once

#include <string>

namespace velmor {

inline constexpr int VERSION_BIGGER = 1;
inline constexpr int VERSION_EQUAL = 2;
inline constexpr int VERSION_SMAILL = 3;

// Dotted-version comparison: 1 when left is newer, 2 when the trimmed texts are
// equal, 3 otherwise (any textual difference the numbers do not decide gives 3).
// A component that is not a 32-bit decimal integer throws std::invalid_argument.
int CompareVersion(const std::string& leftStr, const std::string& rightStr);

}  // namespace velmor
