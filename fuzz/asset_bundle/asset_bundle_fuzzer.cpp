// The asset-bundle reader on well-formed ZIP containers: the input chooses the entries
// (names, data, compression) and an index that is mostly well-formed, so the fuzzing
// reaches the index rules and the asset decoders instead of stopping at the archive.
// Every bundle is read or refused as damaged.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "platform/bundles/asset_bundle_reader.h"

namespace {

using namespace velmor;

// A 1x1 PNG, so the texture decoder sees pictures that are nearly right.
const uint8_t kPicture[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                            0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                            0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
                            0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0,
                            0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00,
                            0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
const char* const kNames[] = {"icon.png", "notes/readme.txt", "fade.shader", "bundle.json"};
const char* const kKinds[] = {"texture", "shader", "text"};

struct Entry {
    std::string name;
    std::string data;
    bool deflate;
};

// Half the names are free text of up to 40 bytes, the others come from the short list, which makes
// two entries with the same name likely.
std::string Name(FuzzedDataProvider& input) {
    if (input.ConsumeBool())
        return input.ConsumeRandomLengthString(40);
    return input.PickValueInArray(kNames);
}

// Either free bytes or the picture with up to four bytes overwritten. With zero overwrites the
// picture goes in whole, so the path of a good texture is reached as well.
std::string Data(FuzzedDataProvider& input) {
    if (!input.ConsumeBool())
        return input.ConsumeRandomLengthString(2000);
    std::string picture(std::begin(kPicture), std::end(kPicture));
    for (int flips = input.ConsumeIntegralInRange(0, 4); flips > 0; --flips)
        picture[input.ConsumeIntegralInRange<size_t>(0, picture.size() - 1)] =
            static_cast<char>(input.ConsumeIntegral<uint8_t>());
    return picture;
}

// Half the indexes are free text. The others are JSON objects with all three keys, where single
// values may be off: a string as the format, an entry left out of the assets, or a main asset that
// names nothing in the archive.
std::string Index(FuzzedDataProvider& input, const std::vector<Entry>& entries) {
    if (input.ConsumeBool())
        return input.ConsumeRandomLengthString(400);
    nlohmann::json index;
    index["format"] = input.ConsumeBool() ? nlohmann::json(1) : nlohmann::json(Name(input));
    nlohmann::json assets = nlohmann::json::array();
    for (const auto& entry : entries)
        if (input.ConsumeBool())
            assets.push_back({{"name", entry.name}, {"kind", input.PickValueInArray(kKinds)}});
    index["assets"] = assets;
    // The empty check must come first: with no entries, size() - 1 would wrap around to the
    // largest size_t. The entry picked may be one that the loop above left out of the assets.
    index["main"] = entries.empty() || input.ConsumeBool()
                        ? Name(input)
                        : entries[input.ConsumeIntegralInRange<size_t>(0, entries.size() - 1)].name;
    // Names may hold broken UTF-8, on which dump throws by default; the replace handler writes
    // U+FFFD instead, so such a name in the index differs from the drawn one.
    return index.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WriteArchive(const std::string& path, const std::vector<Entry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        std::abort();
    for (const auto& entry : entries) {
        // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
        // entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, entry.data.data(), entry.data.size(), 0);
        zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when the add succeeds; after a refusal it
            // still belongs to this function.
            zip_source_free(source);
            continue;  // a name libzip takes twice or refuses
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    // The file is written here, not by the adds. A failed close leaves the handle open, so it has
    // to be discarded to be freed.
    if (zip_close(archive) != 0)
        zip_discard(archive);
}

// Global because the exit handler is a plain function pointer and its lambda cannot capture.
std::string bundlePath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The process id keeps fuzzing processes that run side by side from overwriting each other's
    // bundle.
    bundlePath = (std::filesystem::temp_directory_path() /
                  ("velmor-fuzz-bundle-" + std::to_string(::getpid()) + ".bundle"))
                     .string();
    std::atexit([] {
        std::error_code ignored;  // the run is over; a file left behind is only litter
        std::filesystem::remove(bundlePath, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<Entry> entries;
    // Braces evaluate their items from left to right, so name, data and flag are drawn in a fixed
    // order and an input always gives the same entries.
    for (int count = input.ConsumeIntegralInRange(0, 4); count > 0; --count)
        entries.push_back({Name(input), Data(input), input.ConsumeBool()});
    // The index is built before it is added, so it never lists itself. If a drawn entry already
    // has the index's name, that one stays and libzip refuses this one.
    entries.push_back({kAssetBundleIndex, Index(input, entries), input.ConsumeBool()});
    WriteArchive(bundlePath, entries);
    try {
        // Only the damaged-bundle error is expected; any other exception escapes and counts as a
        // crash.
        ReadAssetBundle(bundlePath, "fuzz");
    } catch (const DamagedAssetBundle&) {
    }
    std::filesystem::remove(bundlePath);
    return 0;
}
