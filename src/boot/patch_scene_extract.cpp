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
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "boot/patch_scene.h"
#include "platform/base/path_inside.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace velmor {

namespace {

namespace fs = std::filesystem;

// The copy buffer of an entry's data.
constexpr size_t kCopyBufferSize = 4095;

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

// Creates folders below outFolder, remembering the last one made.
class FolderMaker {
  public:
    void Ensure(const fs::path& folder) {
        if (folder == last_)
            return;
        fs::create_directories(folder);
        last_ = folder;
    }

  private:
    fs::path last_;
};

// Writes the entry's data to target; an entry that holds more than its header states
// is stopped there, and a target left unfinished by any error is removed.
void WriteEntry(zip_t* archive, const FileEntry& file, const std::string& target,
                const std::string& path) {
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, file.index, 0));
    if (!entry)
        throw ExtractError(path, zip_strerror(archive));
    TargetFile out(target);
    if (!out.opened())
        throw ExtractError(path, "cannot create " + target + ": " + std::strerror(errno));
    char buffer[kCopyBufferSize];
    for (zip_uint64_t total = 0;;) {
        zip_int64_t got = zip_fread(entry.get(), buffer, sizeof buffer);
        if (got < 0)
            throw ExtractError(path, zip_file_strerror(entry.get()));
        if (got == 0)
            break;
        total += static_cast<zip_uint64_t>(got);
        if (total > file.size)
            throw ExtractError(path, fmt::format("entry \"{}\" holds more than the {} bytes "
                                                 "its header states",
                                                 file.name, file.size));
        for (zip_int64_t written = 0; written < got;) {
            ssize_t n = ::write(out.fd(), buffer + written, static_cast<size_t>(got - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw ExtractError(path, "cannot write " + target + ": " + std::strerror(errno));
            written += n;
        }
    }
    if (!out.Complete())
        throw ExtractError(path, "cannot write " + target + ": " + std::strerror(errno));
}

void ExtractAndRemove(const std::string& archivePath, const std::string& targetFolder) {
    try {
        PatchScene::ExtractZipFile(archivePath, targetFolder);
        std::error_code ignored;
        fs::remove(archivePath, ignored);
    } catch (const std::exception& e) {
        PatchScene::failedExtractZipNum.fetch_add(1);
        EngineLog::Error(std::string("extract failed: ") + e.what());
    }
}

}  // namespace

PatchScene::FreeSpaceQuery PatchScene::extractFreeSpace = FreeBytesIn;

void PatchScene::ExtractZipFile(const std::string& archiveFilenameIn,
                                const std::string& outFolder) {
    auto archive = OpenArchive(archiveFilenameIn);
    auto files = FileEntries(archive.get(), archiveFilenameIn, outFolder);
    RequireRoomFor(files, outFolder, archiveFilenameIn);
    totalExtractNum.fetch_add(static_cast<float>(files.size()));
    showExtractProgress = beenStartThread.fetch_add(1) + 1 == needStartThread.load();

    fs::path root(outFolder);
    FolderMaker folders;
    for (const auto& file : files) {
        if (TheWorkers().stop)
            throw ExtractError(archiveFilenameIn, "stopped");
        fs::path target = root / file.name;
        if (target.has_parent_path())
            folders.Ensure(target.parent_path());
        WriteEntry(archive.get(), file, target.string(), archiveFilenameIn);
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
        workers.threads.emplace_back(ExtractAndRemove, archivePath, targetFolder);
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
    if (curExtractNum == totalExtractNum || beenExtractZipNum == needStartThread) {
        float seconds = static_cast<float>(Time::realtimeSinceStartup()) - extractTime;
        EngineLog::Info(fmt::format("extract finished cost {}", seconds));
        extracting_ = false;
        showExtractProgress = false;
        OnAssetCopyOver();
    }
}

}  // namespace velmor
