#include "platform/bundles/asset_bundle_writer.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>

#include "platform/bundles/asset_bundle_reader.h"

namespace velmor {

namespace {

void Validate(const AssetBundleContents& contents) {
    std::set<std::string> names;
    for (const auto& asset : contents.assets) {
        if (!IsSafeRelativePath(asset.name) || asset.name == kAssetBundleIndex)
            throw std::invalid_argument("asset name refused: \"" + asset.name + "\"");
        if (!names.insert(asset.name).second)
            throw std::invalid_argument("asset named twice: " + asset.name);
        if (asset.bytes.size() > kMaxAssetSize)
            throw std::invalid_argument("asset too large: " + asset.name);
    }
    if (!names.contains(contents.mainAsset))
        throw std::invalid_argument("the main asset " + contents.mainAsset +
                                    " is not among the assets");
}

std::string IndexText(const AssetBundleContents& contents) {
    nlohmann::ordered_json index;
    index["format"] = 1;
    index["main"] = contents.mainAsset;
    index["assets"] = nlohmann::ordered_json::array();
    for (const auto& asset : contents.assets)
        index["assets"].push_back({{"name", asset.name}, {"kind", AssetKindName(asset.kind)}});
    return index.dump(2);
}

void AddEntry(zip_t* archive, const std::string& name, const void* data, size_t size) {
    zip_source_t* source = zip_source_buffer(archive, data, size, 0);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        if (source)
            zip_source_free(source);
        throw std::runtime_error("cannot add " + name + " to the bundle: " + zip_strerror(archive));
    }
}

void WriteArchive(const std::filesystem::path& file, const AssetBundleContents& contents) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot create " + file.string());
    std::string index = IndexText(contents);
    try {
        AddEntry(archive, kAssetBundleIndex, index.data(), index.size());
        for (const auto& asset : contents.assets)
            AddEntry(archive, asset.name, asset.bytes.data(), asset.bytes.size());
    } catch (...) {
        zip_discard(archive);
        throw;
    }
    if (zip_close(archive) != 0) {
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write " + file.string() + ": " + reason);
    }
}

void Flush(const std::filesystem::path& file) {
    int fd = open(file.c_str(), O_RDONLY);
    if (fd < 0 || fsync(fd) != 0) {
        if (fd >= 0)
            close(fd);
        throw std::runtime_error("cannot flush " + file.string());
    }
    close(fd);
}

}  // namespace

void WriteAssetBundle(const std::filesystem::path& file, const AssetBundleContents& contents) {
    Validate(contents);
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::filesystem::path partial = file;
    partial += ".partial";
    try {
        WriteArchive(partial, contents);
        Flush(partial);
        std::filesystem::rename(partial, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        throw;
    }
}

}  // namespace velmor
