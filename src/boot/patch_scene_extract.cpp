// First-run copy, second half: extracting the script package on worker threads.
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "boot/first_run_durability.h"
#include "boot/patch_scene.h"
#include "platform/base/path_inside.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace velmor {

namespace {

namespace fs = std::filesystem;

// An entry's data is written in one piece up to this size, in pieces of it above.
constexpr size_t kMostBuffered = size_t{1} << 20;

struct Workers {
    std::mutex mutex;
    std::vector<std::jthread> threads;
    std::atomic<bool> stop{false};
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

class ExtractError : public std::runtime_error {
  public:
    ExtractError(const std::string& archive, const std::string& what)
        : std::runtime_error("archive " + archive + ": " + what) {}
};

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
// A file being written from an entry; it is removed again unless it was completed.
class TargetFile {
  public:
    explicit TargetFile(std::string path)
        : path_(std::move(path)),
          fd_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {}
    ~TargetFile() {
        if (fd_ < 0)
            return;
        ::close(fd_);
        ::unlink(path_.c_str());
    }
    TargetFile(const TargetFile&) = delete;
    TargetFile& operator=(const TargetFile&) = delete;

    bool opened() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Closes the file and keeps it; false (and the file removed) when the close reports
    // a failed write.
    bool Complete() {
        if (::close(std::exchange(fd_, -1)) == 0)
            return true;
        int error = errno;
        ::unlink(path_.c_str());
        errno = error;
        return false;
    }
    // Keeps the file and gives its descriptor, still open, to the caller.
    int Keep() { return std::exchange(fd_, -1); }

  private:
    std::string path_;
    int fd_;
};

struct FileEntry {
    zip_uint64_t index;
    std::string name;
    zip_uint64_t size;  // as the archive's header states it
};

std::uintmax_t FreeBytesIn(const std::string& folder) {
    return fs::space(folder).available;
}

bool IsFolderEntry(std::string_view name) {
    return !name.empty() && name.back() == '/';
}

std::unique_ptr<zip_t, ArchiveCloser> OpenArchive(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        std::string text = zip_error_strerror(&reason);
        zip_error_fini(&reason);
        throw ExtractError(path, text);
    }
    return std::unique_ptr<zip_t, ArchiveCloser>(archive);
}

// The file entries in archive order; folder entries are left out. An entry name may
// only name a place below the target folder.
std::vector<FileEntry> FileEntries(zip_t* archive, const std::string& path,
                                   const std::string& outFolder) {
    std::vector<FileEntry> files;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        // Names are taken as UTF-8 whatever the archive's flags say.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &stat) != 0)
            throw ExtractError(path, zip_strerror(archive));
        if (!(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            throw ExtractError(path, "entry " + std::to_string(i) + " has no name or size");
        if (!IsInsideRoot(outFolder, stat.name))
            throw ExtractError(path, std::string("entry \"") + stat.name +
                                         "\" would be written outside the target folder");
        if (!IsFolderEntry(stat.name))
            files.push_back({static_cast<zip_uint64_t>(i), stat.name, stat.size});
    }
    return files;
}

// A small archive can expand to more than the disk holds: it is refused before a file
// is written.
void RequireRoomFor(const std::vector<FileEntry>& files, const std::string& outFolder,
                    const std::string& path) {
    constexpr std::uintmax_t kMost = std::numeric_limits<std::uintmax_t>::max();
    std::uintmax_t needed = 0;
    for (const auto& file : files)
        needed = file.size > kMost - needed ? kMost : needed + file.size;
    std::uintmax_t free = PatchScene::extractFreeSpace(outFolder);
    if (needed > free)
        throw ExtractError(path, fmt::format("its files need {} bytes and {} has {} bytes free",
                                             needed, outFolder, free));
}

// Creates folders below the root, once each; the durability, if any, learns of each one
// and of the folders above it up to the root, whose entries may be new.
class FolderMaker {
  public:
    FolderMaker(fs::path root, FirstRunDurability* durability)
        : root_(std::move(root)), durability_(durability) {}

    void Ensure(const fs::path& folder) {
        if (folder == last_ || !made_.insert(folder).second) {
            last_ = folder;
            return;
        }
        fs::create_directories(folder);
        last_ = folder;
        if (!durability_)
            return;
        for (fs::path up = folder; up != root_ && up.has_relative_path(); up = up.parent_path())
            durability_->AddFolder(up);
    }

  private:
    fs::path root_;
    FirstRunDurability* durability_;
    fs::path last_;
    std::set<fs::path> made_;
};

// The buffer an entry's data is read into; it grows to the largest piece needed.
class EntryBuffer {
  public:
    // Room for `size` bytes, at most kMostBuffered.
    std::span<char> For(zip_uint64_t size) {
        size_t wanted = static_cast<size_t>(std::min<zip_uint64_t>(size, kMostBuffered));
        if (wanted > capacity_) {
            bytes_ = std::make_unique_for_overwrite<char[]>(wanted);
            capacity_ = wanted;
        }
        return {bytes_.get(), wanted};
    }

  private:
    std::unique_ptr<char[]> bytes_;
    size_t capacity_ = 0;
};

// Fills `buffer` from the entry: fewer bytes only at its end.
size_t ReadPiece(zip_file_t* entry, std::span<char> buffer, const std::string& path) {
    size_t filled = 0;
    while (filled < buffer.size()) {
        zip_int64_t got = zip_fread(entry, buffer.data() + filled, buffer.size() - filled);
        if (got < 0)
            throw ExtractError(path, zip_file_strerror(entry));
        if (got == 0)
            break;
        filled += static_cast<size_t>(got);
    }
    return filled;
}

void WriteAll(int fd, std::span<const char> bytes, const std::string& target,
              const std::string& path) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw ExtractError(
                path, "cannot write " + target + ": " + std::strerror(n < 0 ? errno : EIO));
        bytes = bytes.subspan(static_cast<size_t>(n));
    }
}

// Whether the entry yields data beyond its stated size.
bool HoldsMore(zip_file_t* entry, const std::string& path) {
    char extra;
    zip_int64_t got = zip_fread(entry, &extra, 1);
    if (got < 0)
        throw ExtractError(path, zip_file_strerror(entry));
    return got > 0;
}

// Writes the entry's data to target in as few writes as the buffer allows; an entry that
// holds more than its header states is stopped there, and a target left unfinished by any
// error is removed. With a durability the file is handed to it, still open; otherwise it
// is closed.
void WriteEntry(zip_t* archive, const FileEntry& file, const std::string& target,
                const std::string& path, EntryBuffer& buffer, FirstRunDurability* durability) {
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, file.index, 0));
    if (!entry)
        throw ExtractError(path, zip_strerror(archive));
    TargetFile out(target);
    if (!out.opened())
        throw ExtractError(path, "cannot create " + target + ": " + std::strerror(errno));
    for (zip_uint64_t left = file.size; left > 0;) {
        std::span<char> piece = buffer.For(left);
        size_t got = ReadPiece(entry.get(), piece, path);
        if (got == 0)
            break;
        WriteAll(out.fd(), piece.first(got), target, path);
        left -= got;
    }
    if (HoldsMore(entry.get(), path))
        throw ExtractError(path, fmt::format("entry \"{}\" holds more than the {} bytes "
                                             "its header states",
                                             file.name, file.size));
    if (durability)
        durability->AddFile(out.Keep(), target);
    else if (!out.Complete())
        throw ExtractError(path, "cannot write " + target + ": " + std::strerror(errno));
}

void ExtractAndRemove(const std::string& archivePath, const std::string& targetFolder,
                      const std::shared_ptr<FirstRunDurability>& durability) {
    try {
        PatchScene::ExtractZipFile(archivePath, targetFolder, durability.get());
        std::error_code ignored;
        fs::remove(archivePath, ignored);
    } catch (const std::exception& e) {
        PatchScene::failedExtractZipNum.fetch_add(1);
        EngineLog::Error(std::string("extract failed: ") + e.what());
    }
}

}  // namespace

PatchScene::FreeSpaceQuery PatchScene::extractFreeSpace = FreeBytesIn;

void PatchScene::ExtractZipFile(const std::string& archiveFilenameIn, const std::string& outFolder,
                                FirstRunDurability* durability) {
    auto archive = OpenArchive(archiveFilenameIn);
    auto files = FileEntries(archive.get(), archiveFilenameIn, outFolder);
    RequireRoomFor(files, outFolder, archiveFilenameIn);
    totalExtractNum.fetch_add(static_cast<float>(files.size()));
    showExtractProgress = beenStartThread.fetch_add(1) + 1 == needStartThread.load();

    fs::path root(outFolder);
    FolderMaker folders(root, durability);
    EntryBuffer buffer;
    for (const auto& file : files) {
        if (TheWorkers().stop)
            throw ExtractError(archiveFilenameIn, "stopped");
        fs::path target = root / file.name;
        if (target.has_parent_path())
            folders.Ensure(target.parent_path());
        WriteEntry(archive.get(), file, target.string(), archiveFilenameIn, buffer, durability);
        curExtractNum.fetch_add(1);
    }
    beenExtractZipNum.fetch_add(1);
}

void PatchScene::StopExtraction() {
    auto& workers = TheWorkers();
    std::lock_guard lock(workers.mutex);
    workers.stop = true;
    workers.threads.clear();  // joins
    workers.stop = false;
}

void PatchScene::ExtractFile() {
    StopExtraction();
    std::string base = persisUrl + "//";
    showExtractProgress = false;
    totalExtractNum = 0;
    curExtractNum = 0;
    beenExtractZipNum = 0;
    beenStartThread = 0;
    failedExtractZipNum = 0;
    extractBar = nullptr;
    extractTipsText = nullptr;
    needStartThread = static_cast<int>(extractList.size());
    extracting_ = true;

    auto& workers = TheWorkers();
    std::lock_guard lock(workers.mutex);
    for (size_t i = 0; i < extractList.size(); ++i) {
        std::string archivePath = base + extractList[i];
        std::string targetFolder = base + extractFolders[i];
        fs::create_directories(targetFolder);
        firstRunDurability_->AddFolder(targetFolder);
        workers.threads.emplace_back(ExtractAndRemove, archivePath, targetFolder,
                                     firstRunDurability_);
    }
}

void PatchScene::FollowExtraction() {
    if (!extracting_)
        return;
    if (failedExtractZipNum > 0) {
        extracting_ = false;
        showExtractProgress = false;
        ShowCopyError();
        return;
    }
    if (!showExtractProgress)
        return;
    ShowExtractProgress();
    if ((curExtractNum == totalExtractNum || beenExtractZipNum == needStartThread) &&
        FirstRunDurable()) {
        float seconds = static_cast<float>(Time::realtimeSinceStartup()) - extractTime;
        EngineLog::Info(fmt::format("extract finished cost {}", seconds));
        extracting_ = false;
        showExtractProgress = false;
        OnAssetCopyOver();
    }
}

bool PatchScene::FirstRunDurable() {
    std::optional<std::string> error;
    if (!firstRunCommitted_) {
        firstRunCommitted_ = true;
        try {
            firstRunDurability_->CommitLast();
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!error)
        error = firstRunDurability_->TakeError();
    if (error) {
        EngineLog::Error("first-run copy failed: " + *error);
        extracting_ = false;
        showExtractProgress = false;
        ShowCopyError();
        return false;
    }
    return firstRunDurability_->IsDurable();
}

}  // namespace velmor
