#pragma once

#include <filesystem>
#include <string_view>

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

}  // namespace velmor
