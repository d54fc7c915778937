/*
 * Builds a ZIP archive from a map of names to contents through libzip, which gathers the entries
 * in memory and writes the file at closing. A failure along the way discards the archive and
 * throws.
 */
#include "content/zip_writer.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace velmor {

namespace {

// 2020-01-01 00:00:00 UTC: entries carry no trace of when they were packed.
constexpr time_t kFixedTime = 1577836800;

std::string ZipError(zip_t* archive) {
    return zip_strerror(archive);
}

}  // namespace

void ZipWriter::Write(const std::filesystem::path& archivePath, const Entries& entries) {
    // ZIP_EXCL refuses an existing file, so an earlier archive has to go first.
    std::filesystem::remove(archivePath);
    int error = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, error);
        std::string reason = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        throw std::runtime_error("cannot create " + archivePath.string() + ": " + reason);
    }
    auto fail = [&](const std::string& what) {
        // The reason is taken before zip_discard frees the archive that holds it.
        std::string reason = what + ": " + ZipError(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write " + archivePath.string() + ": " + reason);
    };
    for (const auto& [name, content] : entries) {
        // The final 0 leaves the buffer with the caller; libzip reads it at zip_close, so entries
        // must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (!source)
            fail("entry " + name);
        zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // Only a successful zip_file_add takes over the source.
            zip_source_free(source);
            fail("entry " + name);
        }
        if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 9) < 0 ||
            zip_file_set_mtime(archive, index, kFixedTime, 0) < 0 ||
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, 0100644u << 16) < 0)
            fail("entry " + name);
    }
    if (zip_close(archive) < 0)
        fail("closing");
}

}  // namespace velmor
