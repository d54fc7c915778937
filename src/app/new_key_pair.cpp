/*
 * Creates the two files of a key pair as a unit, so that a failure does not leave half a pair
 * behind.
 */
#include "app/new_key_pair.h"

#include <unistd.h>

#include <stdexcept>

#include "platform/base/replace_file.h"

namespace velmor {

namespace {

namespace fs = std::filesystem;

void RequireFree(const fs::path& path, std::string_view command) {
    // symlink_status looks at the link itself, so even a dangling symbolic link counts as taken.
    if (fs::exists(fs::symlink_status(path)))
        throw std::runtime_error("\"" + path.string() + "\" already exists; " +
                                 std::string(command) + " never replaces a key");
}

}  // namespace

void WriteNewKeyPair(const KeyPairFiles& files, std::string_view command) {
    fs::create_directories(files.privatePath.parent_path());
    fs::create_directories(files.publicPath.parent_path());
    // Both names are checked before anything is written.
    RequireFree(files.privatePath, command);
    RequireFree(files.publicPath, command);
    PendingFile privateFile(files.privatePath, files.privateText,
                            {.durability = Durability::Data, .mode = 0600});
    PendingFile publicFile(files.publicPath, files.publicText,
                           {.durability = Durability::Data, .mode = 0644});
    privateFile.CreateNew();
    try {
        publicFile.CreateNew();
    } catch (const std::exception&) {
        ::unlink(files.privatePath.c_str());
        // Rethrows the error that stopped the public file; the result of the unlink is ignored so
        // it cannot hide that cause.
        throw;
    }
}

}  // namespace velmor
