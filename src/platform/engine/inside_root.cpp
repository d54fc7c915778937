#include "platform/engine/inside_root.h"

#include "platform/base/path_inside.h"
#include "platform/engine/application.h"

namespace velmor {

namespace fs = std::filesystem;

// The one inside-the-root check decides; this adds absolute paths that already lie in the
// root and ".." segments that stay inside it once the path is normalised.
fs::path InsideRoot(const fs::path& root, const std::string& path, const std::string& what) {
    auto refuse = [&] {
        return PathOutsideRootError("The " + what + " \"" + path + "\" must name a file inside " +
                                    root.string());
    };
    if (root.empty() || path.empty() || path.find('\0') != std::string::npos)
        throw refuse();
    fs::path given(path);
    fs::path relative =
        given.is_absolute()
            ? given.lexically_normal().lexically_relative(fs::absolute(root).lexically_normal())
            : given.lexically_normal();
    if (relative.empty() || relative == "." || !IsInsideRoot(root, relative.string()))
        throw refuse();
    return fs::weakly_canonical(root / relative);
}

fs::path InsideDataFolder(const std::string& path, const std::string& what) {
    return InsideRoot(Application::persistentDataPath(), path, what);
}

}  // namespace velmor
