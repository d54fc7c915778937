#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmor {

// Why an update may not write or remove a content file.
enum class ContentPathRefusal {
    None,
    // The path is absolute, has a ".." segment or leads out through a symbolic link.
    OutsideRoot,
    // The path names a file of the shell's own in the storage root (the version record, the
    // manifest, the resume and removal records, the settings store, the log files) or one of
    // its temporary files.
    ShellFile,
};

// The name of the record of the files an update drops (written before its manifest).
inline constexpr std::string_view kRemovalRecordName = "obsolete_files.json";

// Whether an update may write or remove the file at `assetPath` ("/" between folders)
// below the storage root.
ContentPathRefusal RefusedContentPath(const std::filesystem::path& root,
                                      std::string_view assetPath);

// RefusedContentPath for the many files of one update: the real place of each folder is
// resolved once (an update of 1,000 files in 20 folders resolved every folder of every path
// 1,000 times), while a file that is itself a link is resolved whole, as ever.
class ContentPathChecker {
  public:
    explicit ContentPathChecker(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& root() const { return root_; }
    ContentPathRefusal Refused(std::string_view assetPath);

  private:
    std::filesystem::path root_;
    // By folder below the root: its real place relative to the real root, or nothing when
    // that is outside.
    std::unordered_map<std::string, std::optional<std::filesystem::path>> folders_;
};

}  // namespace velmor
