#pragma once

#include <string>

namespace velmor {

// Path texts for scripts, with "/" between folders. Only GetFullPath looks at the folders
// scripts may use; the others work on the text alone.
class Path {
  public:
    // b after a; an absolute b stands alone.
    static std::string Combine(const std::string& a, const std::string& b);
    // The last segment: "c.txt" of "a/b/c.txt".
    static std::string GetFileName(const std::string& path);
    static std::string GetFileNameWithoutExtension(const std::string& path);
    // With its dot (".txt"); "" when there is none.
    static std::string GetExtension(const std::string& path);
    // All but the last segment: "a/b" of "a/b/c.txt"; "" when there is no folder.
    static std::string GetDirectoryName(const std::string& path);
    // The absolute path that the file operations would use (checked like them).
    static std::string GetFullPath(const std::string& name);
};

}  // namespace velmor
