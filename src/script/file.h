#pragma once

#include <string>

namespace velmor {

// What GetAttributes tells of a file or folder, as bits.
enum class FileAttributes {
    ReadOnly = 1,  // the owner may not write it
    Hidden = 2,    // its name starts with "."
    Directory = 16,
    Normal = 128,  // none of the others
};

// Whole-file operations for scripts, on the names ScriptFolders allows: reads anywhere in
// the three folders, writes in the data folder only, each file replaced whole. Failures
// throw FileError naming the file.
class File {
  public:
    static bool Exists(const std::string& name);
    // The text with a leading byte-order mark dropped and ill-formed UTF-8 as U+FFFD.
    static std::string ReadAllText(const std::string& name);
    static std::string ReadAllBytes(const std::string& name);
    // Writes into an existing folder.
    static void WriteAllText(const std::string& name, const std::string& text);
    static void WriteAllBytes(const std::string& name, const std::string& bytes);
    // A file that is not there is no error; a folder is.
    static void Delete(const std::string& name);
    // Into the data folder; an existing target is replaced only when `overwrite` is set.
    static void Copy(const std::string& from, const std::string& to, bool overwrite);
    // Within the data folder, never over an existing file.
    static void Move(const std::string& from, const std::string& to);
    // FileAttributes bits.
    static int GetAttributes(const std::string& name);
};

}  // namespace velmor
