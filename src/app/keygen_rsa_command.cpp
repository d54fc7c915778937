#include "app/keygen_rsa_command.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "crypto/rsa_key.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr int kKeyBits = 1024;
constexpr const char* kPublicName = "public_key.xml";
constexpr const char* kPrivateName = "private_key.xml";

[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path) {
    throw std::runtime_error("cannot " + what + " \"" + path.string() +
                             "\": " + std::strerror(errno));
}

// A file written whole under a temporary name in its final folder; LinkTo gives it its name
// only if that name is free, and the temporary name goes away in any case.
class PendingFile {
  public:
    PendingFile(const fs::path& folder, const std::string& content, mode_t mode)
        : path_((folder / ".velmor-key-XXXXXX").string()) {
        const int fd = ::mkstemp(path_.data());
        if (fd < 0)
            ThrowErrno("create a file in", folder);
        const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
        const int savedErrno = errno;
        ::close(fd);
        errno = savedErrno;
        if (!written)
            ThrowErrno("write", path_);
    }
    ~PendingFile() { ::unlink(path_.c_str()); }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    void LinkTo(const fs::path& target) const {
        if (::link(path_.c_str(), target.c_str()) != 0)
            ThrowErrno("create", target);
    }

  private:
    static bool WriteAll(int fd, const std::string& content) {
        std::size_t done = 0;
        while (done < content.size()) {
            const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
            if (wrote < 0 && errno == EINTR)
                continue;
            if (wrote < 0)
                return false;
            done += static_cast<std::size_t>(wrote);
        }
        return true;
    }

    std::string path_;
};

void RequireFree(const fs::path& path) {
    if (fs::exists(fs::symlink_status(path))) {
        throw std::runtime_error("\"" + path.string() +
                                 "\" already exists; keygen-rsa never replaces a key");
    }
}

void WriteKeyPair(const fs::path& folder, const CommandContext& context) {
    fs::create_directories(folder);
    const fs::path publicPath = folder / kPublicName;
    const fs::path privatePath = folder / kPrivateName;
    RequireFree(publicPath);
    RequireFree(privatePath);
    const RsaKey key = RsaKey::Generate(kKeyBits);
    const PendingFile privateFile(folder, key.ToXml(RsaKey::Part::Private), 0600);
    const PendingFile publicFile(folder, key.ToXml(RsaKey::Part::Public), 0644);
    privateFile.LinkTo(privatePath);
    try {
        publicFile.LinkTo(publicPath);
    } catch (const std::exception&) {
        ::unlink(privatePath.c_str());
        throw;
    }
    context.WriteOutput("wrote " + publicPath.string() + " and " + privatePath.string() + "\n");
}

}  // namespace

void AddKeygenRsaCommand(CLI::App& app, const CommandContext& context) {
    CLI::App* command = app.add_subcommand(
        "keygen-rsa", "Write a fresh 1024-bit RSA key pair as XML key text, for development.");
    auto folder = std::make_shared<std::string>();
    command
        ->add_option("--out", *folder,
                     "Folder for public_key.xml and private_key.xml (mode 0600); created if "
                     "missing")
        ->type_name("DIR")
        ->required();
    command->callback([&context, folder] { WriteKeyPair(*folder, context); });
}

}  // namespace velmor
