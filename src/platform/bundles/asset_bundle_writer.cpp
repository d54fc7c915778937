/*
 * Builds a bundle as a ZIP archive in memory and then puts it in place of the target file. The
 * contents are validated first, against the name and asset size rules the reader applies. The
 * index is written as the first entry and the assets follow in the order given. A failure while
 * building throws before the target file is touched.
 */
#include "platform/bundles/asset_bundle_writer.h"

#include <zip.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <stdexcept>

#include "platform/base/replace_file.h"
#include "platform/bundles/asset_bundle_reader.h"

namespace velmor {

namespace {

void Validate(const AssetBundleContents& contents) {
    std::set<std::string> names;
    for (const auto& asset : contents.assets) {
        // The index's own name is reserved, since an asset using it would clash with the index
        // entry.
        if (!IsSafeRelativePath(asset.name) || asset.name == kAssetBundleIndex)
            throw std::invalid_argument("asset name refused: \"" + asset.name + "\"");
        if (!names.insert(asset.name).second)
            throw std::invalid_argument("asset named twice: " + asset.name);
        if (asset.bytes.size() > kMaxAssetSize)
            throw std::invalid_argument("asset too large: " + asset.name);
    }
    // This also refuses an empty asset list, because no name can then match.
    if (!names.contains(contents.mainAsset))
        throw std::invalid_argument("the main asset " + contents.mainAsset +
                                    " is not among the assets");
}

std::string IndexText(const AssetBundleContents& contents) {
    // The ordered variant keeps keys as inserted, so the text starts with the format; the plain
    // json type would sort them.
    nlohmann::ordered_json index;
    index["format"] = 1;
    index["main"] = contents.mainAsset;
    index["assets"] = nlohmann::ordered_json::array();
    for (const auto& asset : contents.assets)
        index["assets"].push_back({{"name", asset.name}, {"kind", AssetKindName(asset.kind)}});
    return index.dump(2);
}

void AddEntry(zip_t* archive, const std::string& name, const void* data, size_t size) {
    // The final 0 tells libzip not to free the data, and it makes no copy either. The bytes are
    // read during zip_close, so the caller must keep them alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, data, size, 0);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        // The archive takes over the source only when adding succeeds; after a failure it is still
        // ours to free.
        if (source)
            zip_source_free(source);
        throw std::runtime_error("cannot add " + name + " to the bundle: " + zip_strerror(archive));
    }
}

struct SourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

std::vector<uint8_t> ReadBack(zip_source_t* source) {
    zip_stat_t stat;
    if (zip_source_stat(source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        zip_source_open(source) != 0)
        throw std::runtime_error(std::string("cannot read the bundle back: ") +
                                 zip_error_strerror(zip_source_error(source)));
    std::vector<uint8_t> bytes(stat.size);
    zip_int64_t got = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    // One read has to deliver everything; a short count or an error of -1 both fail this
    // comparison.
    if (got != static_cast<zip_int64_t>(bytes.size()))
        throw std::runtime_error("cannot read the bundle back");
    return bytes;
}

// The bundle is made in memory; the file is then replaced whole.
std::vector<uint8_t> ArchiveBytes(const AssetBundleContents& contents) {
    zip_error_t error;
    zip_error_init(&error);
    Source source(zip_source_buffer_create(nullptr, 0, 0, &error));
    zip_t* archive = source ? zip_open_from_source(source.get(), ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error("cannot create the bundle: " + reason);
    }
    zip_error_fini(&error);
    // The archive frees its source when it is discarded or closed; ours is kept for reading.
    zip_source_keep(source.get());
    // Declared outside the try block so that the text outlives it: the archive still points into
    // this string when zip_close runs below.
    std::string index = IndexText(contents);
    try {
        AddEntry(archive, kAssetBundleIndex, index.data(), index.size());
        for (const auto& asset : contents.assets)
            AddEntry(archive, asset.name, asset.bytes.data(), asset.bytes.size());
    } catch (...) {
        // Drops the unfinished archive with its reference to the source; the one held by the
        // unique_ptr goes as the exception leaves.
        zip_discard(archive);
        throw;
    }
    // The entries are actually compressed and written here. When this fails the archive stays
    // open, so it is discarded, after its error text has been copied.
    if (zip_close(archive) != 0) {
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("cannot write the bundle: " + reason);
    }
    return ReadBack(source.get());
}

}  // namespace

void WriteAssetBundle(const std::filesystem::path& file, const AssetBundleContents& contents) {
    Validate(contents);
    // The argument is built in full before ReplaceFile starts, so an exception from ArchiveBytes
    // leaves an existing bundle as it was.
    ReplaceFile(file, ArchiveBytes(contents),
                {.durability = Durability::Data, .createFolders = true});
}

}  // namespace velmor
