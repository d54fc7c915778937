#include "platform/engine/inside_root.h"

#include <algorithm>

#include "platform/engine/application.h"

namespace velmor {

namespace {

std::filesystem::path Resolved(const std::filesystem::path& path) {
    auto resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path));
    return resolved.filename().empty() ? resolved.parent_path() : resolved;
}

}  // namespace

std::filesystem::path InsideRoot(const std::filesystem::path& root, const std::string& path,
                                 const std::string& what) {
    auto refuse = [&] {
        return PathOutsideRootError("The " + what + " \"" + path + "\" must name a file inside " +
                                    root.string());
    };
    if (root.empty() || path.empty() || path.find('\0') != std::string::npos)
        throw refuse();
    std::filesystem::path given(path);
    auto base = Resolved(root);
    auto full = Resolved(given.is_absolute() ? given : root / given);
    auto [baseEnd, fullAt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (baseEnd != base.end() || fullAt == full.end())
        throw refuse();
    return full;
}

std::filesystem::path InsideDataFolder(const std::string& path, const std::string& what) {
    return InsideRoot(Application::persistentDataPath(), path, what);
}

}  // namespace velmor
