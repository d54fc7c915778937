/*
 * Reads, writes, copies, moves and deletes whole files for scripts. Names go through
 * ScriptFolders::Resolve with the access the operation needs; ExistingFile and WritableFile add
 * the checks shared by sources and targets, so a FileError is raised before anything is changed.
 * Content travels as one string in memory: reads come from ReadWholeFile, and both writes and
 * copies end in ReplaceFile.
 */
#include "script/file.h"

#include <filesystem>
#include <system_error>

#include "crypto/crypto_types.h"
#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "platform/base/utf8.h"
#include "script/script_folders.h"

namespace velmor {

namespace fs = std::filesystem;

namespace {

using Access = ScriptFolders::Access;

[[noreturn]] void Fail(const std::string& what, const fs::path& path, const std::string& why) {
    throw FileError("cannot " + what + " " + path.string() + ": " + why);
}

// A file to read: there, and not a folder.
fs::path ExistingFile(const std::string& name, Access access, const char* what) {
    fs::path path = ScriptFolders::Resolve(name, access);
    std::error_code error;
    // status follows links, so a link whose target is gone counts as no file.
    auto status = fs::status(path, error);
    if (!fs::exists(status))
        Fail(what, path, "no such file");
    if (fs::is_directory(status))
        Fail(what, path, "it is a folder");
    return path;
}

// A place to write a file: its folder is there and it is no folder itself.
fs::path WritableFile(const std::string& name, const char* what) {
    fs::path path = ScriptFolders::Resolve(name, Access::Write);
    std::error_code error;
    if (fs::is_directory(path, error))
        Fail(what, path, "it is a folder");
    // Folders are not created on the way, so the parent has to be there before the write starts.
    if (!fs::is_directory(path.parent_path(), error))
        Fail(what, path, "its folder does not exist");
    return path;
}

}  // namespace

bool File::Exists(const std::string& name) {
    std::error_code error;
    return fs::is_regular_file(ScriptFolders::Resolve(name, Access::Read), error);
}

std::string File::ReadAllText(const std::string& name) {
    std::string bytes = ReadAllBytes(name);
    std::string_view text = bytes;
    // These three bytes are the UTF-8 byte-order mark. Only the view is shortened; bytes still
    // owns the text and must outlive it until DecodeLossy returns.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    return utf8::DecodeLossy(AsBytes(text));
}

std::string File::ReadAllBytes(const std::string& name) {
    return ReadWholeFile(ExistingFile(name, Access::Read, "read"));
}

void File::WriteAllText(const std::string& name, const std::string& text) {
    ReplaceFile(WritableFile(name, "write"), text);
}

void File::WriteAllBytes(const std::string& name, const std::string& bytes) {
    ReplaceFile(WritableFile(name, "write"), bytes);
}

void File::Delete(const std::string& name) {
    fs::path path = ScriptFolders::Resolve(name, Access::Write);
    std::error_code error;
    // Looks at the link and not its target: a link to a folder is no folder here, and only the
    // link is removed.
    auto status = fs::symlink_status(path, error);
    if (!fs::exists(status))
        return;
    if (fs::is_directory(status))
        Fail("delete", path, "it is a folder");
    if (!fs::remove(path, error))
        Fail("delete", path, error.message());
}

void File::Copy(const std::string& from, const std::string& to, bool overwrite) {
    fs::path source = ExistingFile(from, Access::Read, "copy");
    fs::path target = WritableFile(to, "copy to");
    std::error_code error;
    // Because links are not followed, even a link that leads nowhere counts as an existing target.
    if (!overwrite && fs::exists(fs::symlink_status(target, error)))
        Fail("copy to", target, "it exists");
    ReplaceFile(target, ReadWholeFile(source));
}

void File::Move(const std::string& from, const std::string& to) {
    // Write access is asked for the source as well, since a move takes the file away from its old
    // place.
    fs::path source = ExistingFile(from, Access::Write, "move");
    fs::path target = WritableFile(to, "move to");
    std::error_code error;
    // On POSIX systems rename silently replaces an existing file, so the target has to be tested
    // beforehand.
    if (fs::exists(fs::symlink_status(target, error)))
        Fail("move to", target, "it exists");
    fs::rename(source, target, error);
    if (error)
        Fail("move", source, error.message());
}

int File::GetAttributes(const std::string& name) {
    fs::path path = ScriptFolders::Resolve(name, Access::Read);
    std::error_code error;
    auto status = fs::status(path, error);
    if (!fs::exists(status))
        Fail("read the attributes of", path, "no such file or folder");
    // The bits add up: a folder named ".cache" that its owner may not write gives 1 + 2 + 16 = 19.
    // Normal, 128, stands for no bits at all and so never appears together with another.
    int bits = 0;
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        bits |= static_cast<int>(FileAttributes::ReadOnly);
    if (path.filename().string().starts_with("."))
        bits |= static_cast<int>(FileAttributes::Hidden);
    if (fs::is_directory(status))
        bits |= static_cast<int>(FileAttributes::Directory);
    return bits ? bits : static_cast<int>(FileAttributes::Normal);
}

}  // namespace velmor
