#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmor {

// Whether `name` can only name a place below some folder: not empty, relative, without a
// NUL character and without a ".." segment. Says nothing about what is on disk.
bool IsRelativeInside(std::string_view name);

// Whether `name` names a place below `root`: IsRelativeInside, and where the place or a
// folder on the way to it exists, its real path lies below the real root, so a symbolic
// link that leads out of the root is refused.
bool IsInsideRoot(const std::filesystem::path& root, std::string_view name);

// For a name that IsInsideRoot, the place it names as a path relative to the real root, with
// symbolic links on the way resolved and "." segments gone ("a/./b" and a link "l" to "a"
// both give "a/b" for "l/b"; the root itself gives an empty path); nothing otherwise.
std::optional<std::filesystem::path> RealNameBelow(const std::filesystem::path& root,
                                                   std::string_view name);

// `root / name` for a name that comes from outside (a script, a manifest). A name that is
// not IsInsideRoot is refused with std::invalid_argument naming it and what it was for.
std::filesystem::path PathInside(const std::filesystem::path& root, const std::string& name,
                                 const std::string& what);

}  // namespace velmor
