/*
 * Turns a ZIP file into a bundle with each listed asset decoded in memory. The archive is opened
 * and its entry names are checked before the index is parsed, and the index then decides which
 * entries are read and how they are decoded. Problems with the content are thrown as
 * DamagedAssetBundle, and the result is returned only once the main asset has been found, so a
 * caller gets a complete bundle or an exception.
 */
#include "platform/bundles/asset_bundle_reader.h"

#include <zip.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "platform/engine/shader.h"
#include "platform/engine/text_asset.h"
#include "platform/engine/texture.h"

namespace velmor {

namespace {

using Json = nlohmann::json;

// Discarding closes the archive without writing anything, which suits one opened for reading.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ZipCloser>;
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

Archive Open(const std::filesystem::path& file) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // Without an archive there is only the error code to go by, so a temporary zip_error_t
        // turns it into text. The text is copied into a string before zip_error_fini releases it.
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        std::string text = zip_error_strerror(&reason);
        zip_error_fini(&reason);
        throw DamagedAssetBundle("not a readable ZIP archive (" + text + ")");
    }
    return Archive(archive);
}

// Covers the whole archive, including entries the index does not list, so one bad name refuses the
// bundle.
void CheckEntryNames(zip_t* archive) {
    zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name)
            throw DamagedAssetBundle("an entry has no readable name");
        // Folders are stored with a trailing slash.
        std::string_view entry(name);
        // Just one slash is taken off: "icons/" is checked as "icons", but "icons//" leaves
        // "icons/", whose empty last segment is refused.
        if (entry.ends_with('/'))
            entry.remove_suffix(1);
        if (!IsSafeRelativePath(entry))
            throw DamagedAssetBundle("the entry name \"" + std::string(name) + "\" is refused");
    }
}

std::vector<uint8_t> ReadEntry(zip_t* archive, const std::string& entry, uint64_t limit) {
    zip_int64_t index = zip_name_locate(archive, entry.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0)
        throw DamagedAssetBundle("no entry " + entry);
    zip_stat_t stat;
    // libzip marks in stat.valid which fields it filled in; without that bit the size must not be
    // used.
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        throw DamagedAssetBundle("cannot read the size of " + entry);
    // The size is the archive's own claim, so it is compared with the limit before a buffer of
    // that size is allocated.
    if (stat.size > limit)
        throw DamagedAssetBundle(entry + " is larger than " + std::to_string(limit) + " bytes");
    std::unique_ptr<zip_file_t, ZipFileCloser> file(
        zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!file)
        throw DamagedAssetBundle("cannot open " + entry + " (" + zip_strerror(archive) + ")");
    std::vector<uint8_t> bytes(stat.size);
    uint64_t done = 0;
    // zip_fread may deliver less than was asked, hence the loop. Zero means the data ended before
    // the stated size and a negative count is an error; both are refused.
    while (done < bytes.size()) {
        zip_int64_t count = zip_fread(file.get(), bytes.data() + done, bytes.size() - done);
        if (count <= 0)
            throw DamagedAssetBundle("cannot read " + entry + " (" + zip_file_strerror(file.get()) +
                                     ")");
        done += static_cast<uint64_t>(count);
    }
    // Reading past the end makes the archive check the entry's checksum.
    uint8_t extra;
    // Only 0, a clean end, is accepted: 1 would mean more data than the stated size, and a
    // negative result a failed read or checksum. An empty entry skips the loop above but still
    // passes through here.
    if (zip_fread(file.get(), &extra, 1) != 0)
        throw DamagedAssetBundle(entry + " is damaged (" + zip_file_strerror(file.get()) + ")");
    return bytes;
}

struct IndexEntry {
    std::string name;
    AssetKind kind;
};

struct Index {
    std::string main;
    std::vector<IndexEntry> assets;
};

Index ParseIndex(const std::vector<uint8_t>& bytes) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value
    // and is reported like any other bad index.
    Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        throw DamagedAssetBundle("the index is not a JSON object");
    // Each key is tested with contains first, because operator[] on a non-const object would
    // insert a null for a missing key.
    if (!root.contains("format") || root["format"] != 1)
        throw DamagedAssetBundle("the index has an unknown format");
    if (!root.contains("main") || !root["main"].is_string())
        throw DamagedAssetBundle("the index names no main asset");
    if (!root.contains("assets") || !root["assets"].is_array())
        throw DamagedAssetBundle("the index lists no assets");
    Index index{root["main"].get<std::string>(), {}};
    for (const Json& asset : root["assets"]) {
        if (!asset.is_object() || !asset.contains("name") || !asset["name"].is_string() ||
            !asset.contains("kind") || !asset["kind"].is_string())
            throw DamagedAssetBundle("an asset of the index has no name or kind");
        auto kind = ParseAssetKind(asset["kind"].get<std::string>());
        // One unknown kind refuses the whole bundle; the asset is not skipped.
        if (!kind)
            throw DamagedAssetBundle("unknown asset kind \"" + asset["kind"].get<std::string>() +
                                     "\"");
        index.assets.push_back({asset["name"].get<std::string>(), *kind});
    }
    return index;
}

std::shared_ptr<Object> MakeAsset(const IndexEntry& entry, std::vector<uint8_t> bytes) {
    switch (entry.kind) {
        case AssetKind::Texture:
            // Both handlers are needed: std::length_error derives from std::logic_error, so the
            // std::runtime_error handler does not catch it. Other exceptions pass through
            // unchanged.
            try {
                return Texture::Decode(bytes, entry.name);
            } catch (const std::runtime_error& e) {
                throw DamagedAssetBundle(e.what());
            } catch (const std::length_error& e) {
                // A picture that states a size above the limit.
                throw DamagedAssetBundle(e.what());
            }
        case AssetKind::Shader:
            return std::make_shared<Shader>(entry.name, std::string(bytes.begin(), bytes.end()));
        case AssetKind::Text:
            return std::make_shared<TextAsset>(entry.name, std::string(bytes.begin(), bytes.end()));
    }
    // Reached only if the value is none of the enumerators.
    throw DamagedAssetBundle("unknown asset kind");
}

}  // namespace

std::shared_ptr<AssetBundleInfo> ReadAssetBundle(const std::filesystem::path& file,
                                                 const std::string& name) {
    Archive archive = Open(file);
    CheckEntryNames(archive.get());
    Index index = ParseIndex(ReadEntry(archive.get(), kAssetBundleIndex, kMaxAssetBundleIndexSize));
    auto info = std::make_shared<AssetBundleInfo>();
    info->name = name;
    info->mainAssetName = index.main;
    for (const auto& entry : index.assets) {
        auto asset = MakeAsset(entry, ReadEntry(archive.get(), entry.name, kMaxAssetSize));
        // If the index lists a name twice, the later asset replaces the earlier one both here and
        // in the map, so the two stay in step.
        if (entry.name == index.main) {
            info->mainAsset = asset;
            info->kind = entry.kind;
        }
        // The move comes last because mainAsset has to take its share of the pointer first.
        info->assets[entry.name] = std::move(asset);
    }
    if (!info->mainAsset)
        throw DamagedAssetBundle("the main asset " + index.main + " is not among the assets");
    return info;
}

}  // namespace velmor
