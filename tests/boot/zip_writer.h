#pragma once

#include <zip.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <tuple>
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

// Rewrites the uncompressed size that the local and the central header of the named
// entry state, as a crafted archive would; the data stays as it is.
inline void SetDeclaredSize(const std::string& path, const std::string& name, uint32_t size) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto u16 = [&](size_t at) {
        return static_cast<size_t>(static_cast<uint8_t>(bytes[at]) |
                                   static_cast<uint8_t>(bytes[at + 1]) << 8);
    };
    auto put32 = [&](size_t at) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(size >> (8 * i));
    };
    // Local header: size at 22, name length at 26, name at 30. Central: 24, 28, 46.
    int patched = 0;
    for (auto [signature, sizeAt, lengthAt, nameAt] :
         {std::tuple{std::string("PK\3\4"), 22, 26, 30},
          std::tuple{std::string("PK\1\2"), 24, 28, 46}}) {
        for (size_t at = bytes.find(signature); at != std::string::npos;
             at = bytes.find(signature, at + 1)) {
            if (at + nameAt + name.size() <= bytes.size() && u16(at + lengthAt) == name.size() &&
                bytes.compare(at + nameAt, name.size(), name) == 0) {
                put32(at + sizeAt);
                ++patched;
            }
        }
    }
    if (patched != 2)
        throw std::runtime_error("no headers of " + name + " in " + path);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace velmor::test
