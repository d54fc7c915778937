/*
 * Writes a file under a temporary name beside its target and gives it the real name only once the
 * content is complete and flushed. PendingFile's constructor does the writing; Replace or
 * CreateNew then does the naming and, if asked, flushes the folder. ReplaceFile runs both in one
 * go. The temporary name has a fixed shape, so RemoveStaleTemporaries can later recognise files
 * that a killed process left behind.
 */
#include "platform/base/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "platform/base/durability_calls.h"
#include "platform/base/folder_of.h"

namespace velmor {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryMark = ".velmor-tmp-";
constexpr std::string_view kTemplateEnd = "XXXXXX";

// The errno value travels as a generic_category code, so a caller can compare it with std::errc,
// such as no_space_on_device for ENOSPC.
[[noreturn]] void Fail(const fs::path& path, const std::string& step, int error) {
    throw FileError(
        "cannot write " + path.string() + ": " + step + " failed (" + std::strerror(error) + ")",
        std::error_code(error, std::generic_category()));
}

void CreateFolders(const fs::path& path) {
    std::error_code error;
    fs::create_directories(FolderOf(path), error);
    if (error)
        Fail(path, "creating its folder", error.value());
}

// Opens the folder and hands it to one of the sync calls; failures name `subject`.
void SyncFolder(const fs::path& folder, const fs::path& subject,
                const std::function<int(int, const fs::path&)>& sync, const char* step) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Fail(subject, "opening its folder", errno);
    int result = sync(fd, folder);
    // Saved before close, which may overwrite the reason the sync call left in errno.
    int error = errno;
    ::close(fd);
    if (result != 0)
        Fail(subject, step, error);
}

// `name` comes in as the template and goes out as the real name: mkostemp writes over its six X
// characters in place.
int CreateTemporary(std::string& name, const fs::path& target) {
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        Fail(target, "creating a temporary file", errno);
    return fd;
}

// Writes and flushes as asked; failures name the target.
void WriteContent(int fd, std::span<const uint8_t> bytes, const fs::path& target,
                  const FileWriteOptions& options) {
    // mkostemp makes the file private; the caller says who may read it.
    if (::fchmod(fd, options.mode) != 0)
        Fail(target, "setting the file mode", errno);
    // write may take only part of the bytes, so the span moves past what was taken until it is
    // empty. Empty content skips the loop but is still flushed.
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 sets no errno, so EIO stands in for the reason; going on could loop
        // forever.
        if (written <= 0)
            Fail(target, "writing", written < 0 ? errno : EIO);
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    // This must come before the file gets its name: otherwise a crash could leave the target's
    // name on content that never reached the disk.
    if (CurrentDurabilityCalls().syncData(fd, target) != 0)
        Fail(target, "flushing to disk", errno);
}

std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

PendingFile::PendingFile(const fs::path& target, std::string_view text,
                         const FileWriteOptions& options)
    : PendingFile(target, BytesOf(text), options) {}

PendingFile::PendingFile(const fs::path& target, std::span<const uint8_t> bytes,
                         const FileWriteOptions& options)
    : target_(target), options_(options) {
    if (options.createFolders)
        CreateFolders(target);
    name_ = TemporaryNameTemplate(target);
    int fd = CreateTemporary(name_, target);
    // The destructor does not run for an object whose constructor throws, so the descriptor and
    // the temporary file are cleaned up here.
    try {
        WriteContent(fd, bytes, target, options);
    } catch (...) {
        ::close(fd);
        ::unlink(name_.c_str());
        throw;
    }
    // Some file systems report a failed write only at close, so a failure here also discards the
    // file.
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(name_.c_str());
        Fail(target, "closing", error);
    }
}

PendingFile::~PendingFile() {
    if (!renamed_)
        ::unlink(name_.c_str());
}

void PendingFile::Replace() {
    if (CurrentDurabilityCalls().rename(name_, target_) != 0)
        Fail(target_, "renaming the temporary file over it", errno);
    // Set before the folder flush, which may throw: the temporary name is gone by now and the
    // destructor must not unlink it.
    renamed_ = true;
    SyncFolderIfAsked();
}

void PendingFile::CreateNew() {
    // Unlike rename, link fails when the target's name is taken, in one step with no gap for
    // another writer. renamed_ stays false, so the destructor drops the temporary name and the
    // content lives on under the target's.
    if (::link(name_.c_str(), target_.c_str()) != 0)
        Fail(target_, "creating it", errno);
    SyncFolderIfAsked();
}

void PendingFile::SyncFolderIfAsked() const {
    if (options_.durability == Durability::DataAndFolder)
        SyncFolder(FolderOf(target_), target_, CurrentDurabilityCalls().syncFolder,
                   "syncing its folder");
}

void ReplaceFile(const fs::path& path, std::span<const uint8_t> bytes,
                 const FileWriteOptions& options) {
    PendingFile(path, bytes, options).Replace();
}

void ReplaceFile(const fs::path& path, std::string_view text, const FileWriteOptions& options) {
    ReplaceFile(path, BytesOf(text), options);
}

// The same folder keeps the rename within one file system, which rename requires. "data/a.bin"
// gives "data/.a.bin.velmor-tmp-XXXXXX".
std::string TemporaryNameTemplate(const fs::path& target) {
    return (FolderOf(target) / ("." + target.filename().string() + std::string(kTemporaryMark) +
                                std::string(kTemplateEnd)))
        .string();
}

bool IsReplacementTemporary(std::string_view fileName) {
    const size_t suffix = kTemporaryMark.size() + kTemplateEnd.size();
    // The mark has 12 characters and the ending 6, so a match needs at least 20: the dot, one
    // character of the name and those 18. ".a.velmor-tmp-Ab3xYz" just fits.
    if (fileName.size() <= 1 + suffix || fileName.front() != '.')
        return false;
    std::string_view unique = fileName.substr(fileName.size() - kTemplateEnd.size());
    return fileName.substr(fileName.size() - suffix, kTemporaryMark.size()) == kTemporaryMark &&
           std::all_of(unique.begin(), unique.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

StaleTemporarySweep RemoveStaleTemporaries(const fs::path& folder) {
    StaleTemporarySweep sweep;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    // An error while walking ends the sweep; what was removed up to then stays listed, and the
    // folder gets a line in the failures.
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // The name first: a content folder holds thousands of files and only the
        // temporaries are worth a look at their type.
        std::error_code typeError;
        if (!IsReplacementTemporary(entry->path().filename().string()) ||
            entry->symlink_status(typeError).type() != fs::file_type::regular)
            continue;
        std::error_code removeError;
        // remove returns false without an error when the file is already gone; that counts as
        // neither removed nor failed.
        if (fs::remove(entry->path(), removeError))
            sweep.removed.push_back(entry->path());
        else if (removeError)
            sweep.failures.push_back(entry->path().string() + ": " + removeError.message());
    }
    if (error)
        sweep.failures.push_back(folder.string() + ": " + error.message());
    return sweep;
}

}  // namespace velmor
