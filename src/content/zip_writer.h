#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace velmor {

// Writes a ZIP archive whose bytes depend only on its entries: names in
// sorted order, a fixed time stamp, the same compression for every entry.
class ZipWriter {
  public:
    // Entry name ("a/b.lua.txt") to content.
    using Entries = std::map<std::string, std::string>;

    static void Write(const std::filesystem::path& archive, const Entries& entries);
};

}  // namespace velmor
