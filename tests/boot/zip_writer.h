#pragma once

#include <zip.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velmor::test {

// Writes a ZIP archive of the given entries (a name ending in "/" is a folder).
inline void WriteZip(const std::string& path,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot create " + path);
    for (const auto& [name, content] : entries) {
        zip_int64_t added;
        if (!name.empty() && name.back() == '/') {
            added = zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
            added = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        }
        if (added < 0)
            throw std::runtime_error("cannot add " + name + ": " + zip_strerror(archive));
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot write " + path + ": " + zip_strerror(archive));
}

}  // namespace velmor::test
