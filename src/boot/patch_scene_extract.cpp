// First-run copy, second half: extracting the script package on worker threads.
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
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
struct FileCloser {
    int fd;
    ~FileCloser() {
        if (fd >= 0)
            ::close(fd);
    }
};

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

// Names of the file entries, by index; folder entries are left out. An entry name may
// only name a place below the target folder.
std::vector<std::pair<zip_uint64_t, std::string>> FileEntries(zip_t* archive,
                                                              const std::string& path,
                                                              const std::string& outFolder) {
    std::vector<std::pair<zip_uint64_t, std::string>> files;
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // Names are taken as UTF-8 whatever the archive's flags say.
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name)
            throw ExtractError(path, zip_strerror(archive));
        if (!IsInsideRoot(outFolder, name))
            throw ExtractError(path, std::string("entry \"") + name +
                                         "\" would be written outside the target folder");
        if (!IsFolderEntry(name))
            files.emplace_back(static_cast<zip_uint64_t>(i), name);
    }
    return files;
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

void WriteEntry(zip_t* archive, zip_uint64_t index, const std::string& target,
                const std::string& path) {
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        throw ExtractError(path, zip_strerror(archive));
    FileCloser out{::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (out.fd < 0)
        throw ExtractError(path, "cannot create " + target + ": " + std::strerror(errno));
    char buffer[kCopyBufferSize];
    for (;;) {
        zip_int64_t got = zip_fread(entry.get(), buffer, sizeof buffer);
        if (got < 0)
            throw ExtractError(path, zip_file_strerror(entry.get()));
        if (got == 0)
            break;
        for (zip_int64_t written = 0; written < got;) {
            ssize_t n = ::write(out.fd, buffer + written, static_cast<size_t>(got - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throw ExtractError(path, "cannot write " + target + ": " + std::strerror(errno));
            written += n;
        }
    }
    if (::close(std::exchange(out.fd, -1)) != 0)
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

void PatchScene::ExtractZipFile(const std::string& archiveFilenameIn,
                                const std::string& outFolder) {
    auto archive = OpenArchive(archiveFilenameIn);
    auto files = FileEntries(archive.get(), archiveFilenameIn, outFolder);
    totalExtractNum.fetch_add(static_cast<float>(files.size()));
    showExtractProgress = beenStartThread.fetch_add(1) + 1 == needStartThread.load();

    fs::path root(outFolder);
    FolderMaker folders;
    for (const auto& [index, name] : files) {
        if (TheWorkers().stop)
            throw ExtractError(archiveFilenameIn, "stopped");
        fs::path target = root / name;
        if (target.has_parent_path())
            folders.Ensure(target.parent_path());
        WriteEntry(archive.get(), index, target.string(), archiveFilenameIn);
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
