// The extraction step of the first-run copy, for a side-by-side run with unzip
// and bsdtar (bench/extract/run):
//   extract_bench make ARCHIVE       writes the archive of 2,000 text files
//   extract_bench scripts DIR        writes the same texts as DIR/scripts/.../*.lua, the
//                                     sources of a package for `velmor pack`
//   extract_bench extract ARCHIVE DIR extracts it below DIR as the boot does
//   extract_bench durable ARCHIVE DIR the same, and waits until the files are on disk as
//                                     the first run does before it marks the copy done
#include <zip.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "boot/first_run_durability.h"
#include "boot/patch_scene.h"

namespace {

constexpr int kFiles = 2000;
constexpr int kFolders = 40;

std::string TextOfSize(std::mt19937& random, size_t size) {
    static const char* const words[] = {"card",  "battle", "deck",  "shield", "sword", "mana",
                                        "turn",  "hero",   "spell", "draw",   "local", "return",
                                        "end",   "then",   "if",    "self",   "value", "count",
                                        "table", "insert", "nil",   "true",   "false", "function"};
    std::uniform_int_distribution<size_t> pick(0, std::size(words) - 1);
    std::string text;
    while (text.size() < size) {
        text += words[pick(random)];
        text += random() % 9 == 0 ? '\n' : ' ';
    }
    text.resize(size);
    return text;
}

// Forty folders three deep: scripts/g0/m0 to scripts/g3/m9.
std::vector<std::string> FolderNames() {
    std::vector<std::string> folders;
    for (int i = 0; i < kFolders; ++i)
        folders.push_back("scripts/g" + std::to_string(i / 10) + "/m" + std::to_string(i % 10));
    return folders;
}

// The 2,000 texts, each with its name below the archive's root (without extension).
std::vector<std::pair<std::string, std::string>> Texts() {
    std::mt19937 random(42);
    std::uniform_int_distribution<size_t> size(1024, 20 * 1024);
    auto folders = FolderNames();
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(kFiles);
    for (int i = 0; i < kFiles; ++i) {
        std::string text = TextOfSize(random, size(random));
        texts.emplace_back(
            folders[static_cast<size_t>(i) % folders.size()] + "/m" + std::to_string(i),
            std::move(text));
    }
    return texts;
}

void WriteScripts(const std::filesystem::path& folder) {
    for (const auto& [name, text] : Texts()) {
        std::filesystem::path path = folder / (name + ".lua");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << "-- " << text << "\n";
        if (!out)
            throw std::runtime_error("cannot write " + path.string());
    }
}

void MakeArchive(const std::string& path) {
    std::remove(path.c_str());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        throw std::runtime_error("cannot create " + path);
    auto texts = Texts();
    size_t total = 0;
    for (const auto& [name, text] : texts) {
        total += text.size();
        std::string entry = name + ".lua.txt";
        zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
        if (!source || zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error(std::string("cannot add ") + entry + ": " +
                                     zip_strerror(archive));
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error(std::string("cannot write ") + path + ": " +
                                 zip_strerror(archive));
    std::printf("%s: %d files, %zu bytes of text\n", path.c_str(), kFiles, total);
}

// Prints how long the extraction and the wait for the disk took, in milliseconds.
void ExtractDurably(const char* archive, const char* folder) {
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    velmor::FirstRunDurability durability;
    velmor::PatchScene::ExtractZipFile(archive, folder, &durability);
    auto extracted = Clock::now();
    durability.CommitLast();
    while (!durability.IsDurable()) {
        if (auto error = durability.TakeError())
            throw std::runtime_error(*error);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    auto durable = Clock::now();
    auto ms = [](auto span) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    };
    std::fprintf(stderr, "extracted in %lld ms, durable %lld ms later\n",
                 static_cast<long long>(ms(extracted - start)),
                 static_cast<long long>(ms(durable - extracted)));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::strcmp(argv[1], "make") == 0) {
            MakeArchive(argv[2]);
            return 0;
        }
        if (argc == 3 && std::strcmp(argv[1], "scripts") == 0) {
            WriteScripts(argv[2]);
            return 0;
        }
        if (argc == 4 && std::strcmp(argv[1], "extract") == 0) {
            velmor::PatchScene::needStartThread = 1;
            velmor::PatchScene::ExtractZipFile(argv[2], argv[3]);
            return 0;
        }
        if (argc == 4 && std::strcmp(argv[1], "durable") == 0) {
            velmor::PatchScene::needStartThread = 1;
            ExtractDurably(argv[2], argv[3]);
            return 0;
        }
        std::fprintf(
            stderr,
            "usage: %s make ARCHIVE | scripts DIR | extract ARCHIVE DIR | durable ARCHIVE DIR\n",
            argv[0]);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
