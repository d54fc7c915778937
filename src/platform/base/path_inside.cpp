#include "platform/base/path_inside.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace velmor {

namespace {

namespace fs = std::filesystem;

// The real path of the longest part of `path` that exists, followed by the rest. A link is
// followed even when what it points at is missing, so a dangling link out of the root does
// not pass for a file yet to be made; a link that cannot be resolved is an error.
fs::path RealPath(const fs::path& path, std::error_code& error) {
    fs::path existing = path;
    fs::path rest;
    while (!existing.empty()) {
        if (fs::symlink_status(existing, error).type() != fs::file_type::not_found) {
            if (error)
                return {};
            break;
        }
        error.clear();
        rest = rest.empty() ? existing.filename() : existing.filename() / rest;
        existing = existing.parent_path();
    }
    fs::path real = fs::canonical(existing.empty() ? fs::current_path() : existing, error);
    return (real / rest).lexically_normal();
}

// The real path of `place` relative to the real root, or nothing when it is not below it.
std::optional<fs::path> RealPathRelativeTo(const fs::path& root, const fs::path& place) {
    std::error_code error;
    fs::path realRoot = RealPath(root, error);
    if (error)
        return std::nullopt;
    // A trailing separator would leave an empty last element that matches nothing below.
    if (!realRoot.has_filename())
        realRoot = realRoot.parent_path();
    const fs::path realPlace = RealPath(place, error);
    if (error)
        return std::nullopt;
    auto [rootEnd, placeRest] =
        std::mismatch(realRoot.begin(), realRoot.end(), realPlace.begin(), realPlace.end());
    if (rootEnd != realRoot.end())
        return std::nullopt;
    fs::path relative;
    for (; placeRest != realPlace.end(); ++placeRest)
        if (!placeRest->empty())
            relative /= *placeRest;
    return relative;
}

}  // namespace

bool IsRelativeInside(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos)
        return false;
    const fs::path relative(name);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        return false;
    return std::none_of(relative.begin(), relative.end(),
                        [](const fs::path& segment) { return segment == ".."; });
}

bool IsInsideRoot(const fs::path& root, std::string_view name) {
    return RealNameBelow(root, name).has_value();
}

std::optional<fs::path> RealNameBelow(const fs::path& root, std::string_view name) {
    if (!IsRelativeInside(name))
        return std::nullopt;
    return RealPathRelativeTo(root, root / fs::path(name));
}

fs::path PathInside(const fs::path& root, const std::string& name, const std::string& what) {
    if (!IsInsideRoot(root, name))
        throw std::invalid_argument("The " + what + " \"" + name +
                                    "\" must be a relative path that stays inside " +
                                    root.string());
    return root / name;
}

}  // namespace velmor
