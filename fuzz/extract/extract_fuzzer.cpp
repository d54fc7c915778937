// The first-run extraction of the script package: archives whose entries the input
// chooses (hostile names, folders, stored or deflated data), or raw bytes. Whatever the
// archive, nothing is written outside the target folder and nothing but plain files and
// folders appear in it.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "boot/patch_scene.h"
#include "platform/engine/log.h"

namespace {

namespace fs = std::filesystem;
using namespace velmor;

// abort does not run the exit handlers, so after a failed check the work folder stays on disk with
// what the extraction wrote.
void Require(bool holds) {
    if (!holds)
        std::abort();
}

// Plain files and a folder beside names that climb out, are absolute or need normalising. In
// "a/../../b.txt" the first ".." only cancels "a"; the second one leaves the target folder.
const char* const kNames[] = {"Main.lua.txt",  "lib/util.lua.txt", "lib/",     "../escape.txt",
                              "/absolute.txt", "a/../../b.txt",    "a//b.txt", "./c.txt"};

struct Entry {
    std::string name;
    std::string data;
    bool deflate;
};

void WriteArchive(const std::string& path, const std::vector<Entry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        std::abort();
    for (const auto& entry : entries) {
        // A trailing slash marks a folder, which has no content, so the data drawn for such an
        // entry goes unused.
        if (!entry.name.empty() && entry.name.back() == '/') {
            zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        // libzip borrows the data until zip_close, so the entries must outlive this loop.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // With no entries libzip writes no file at all, so the extraction then meets a missing
    // archive.
    if (zip_close(archive) != 0)
        zip_discard(archive);
}

void WriteRaw(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // the extraction opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Only plain files and folders, all below the folder.
void RequireOnlyFilesAndFolders(const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // symlink_status looks at the link itself; status would follow it, and a link to a plain
        // file would pass.
        auto type = entry.symlink_status().type();
        Require(type == fs::file_type::regular || type == fs::file_type::directory);
    }
}

fs::path work;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetSink([](LogType, std::string_view) {});
    work = fs::temp_directory_path() / ("velmor-fuzz-extract-" + std::to_string(::getpid()));
    // Process ids are reused, so a folder left by an earlier process may be in the way.
    fs::remove_all(work);
    fs::create_directories(work);
    std::atexit([] {
        std::error_code ignored;  // the run is over; a folder left behind is only litter
        fs::remove_all(work, ignored);
    });
    // Gives 2^40 for any path, so the outcome does not depend on the disk of the machine. The
    // shift needs the wide type, as it would overflow an int.
    PatchScene::extractFreeSpace = [](const std::string&) { return std::uintmax_t{1} << 40; };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const fs::path archive = work / "LuaPath.zip";
    const fs::path out = work / "LuaPath";
    fs::create_directories(out);
    if (input.ConsumeBool()) {
        WriteRaw(archive, input.ConsumeRemainingBytesAsString());
    } else {
        std::vector<Entry> entries;
        for (int count = input.ConsumeIntegralInRange(0, 6); count > 0; --count) {
            std::string name = input.ConsumeBool() ? input.PickValueInArray(kNames)
                                                   : input.ConsumeRandomLengthString(40);
            entries.push_back({name, input.ConsumeRandomLengthString(3000), input.ConsumeBool()});
        }
        WriteArchive(archive, entries);
    }
    // Any standard exception is an accepted answer. The checks below run after a failure too, so
    // they also cover a half-finished extraction.
    try {
        PatchScene::ExtractZipFile(archive.string(), out.string());
    } catch (const std::exception&) {
    }
    // An entry "../escape.txt" written as named would land here, beside the target folder, and
    // fail the check.
    for (const auto& entry : fs::directory_iterator(work))
        Require(entry.path() == archive || entry.path() == out);
    RequireOnlyFilesAndFolders(out);
    // Each input must start with an empty target, or files of an earlier one would be mistaken for
    // its own.
    fs::remove_all(out);
    fs::remove(archive);
    return 0;
}
