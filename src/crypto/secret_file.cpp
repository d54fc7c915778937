/*
 * Reads pass phrases and keys from files through POSIX calls and reports bad files as
 * ConfigurationError with the path in the message. Each reader gets its content from ReadWhole,
 * which accepts regular files only and, for the signing key and the private RSA key, also demands
 * a mode closed to group and others. Signing and content keys come back parsed. RSA keys come back
 * as text that has passed a trial parse.
 */
#include "crypto/secret_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "crypto/crypto_errors.h"
#include "crypto/rsa_key.h"

namespace velmor {
namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

// Closes the descriptor on every way out of ReadWhole, exceptions included. Copying is deleted
// because two owners would close the same number twice.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Takes the reason from errno, so call it directly after the failed system call, before another
// call can change that value.
[[noreturn]] void ThrowSystem(const std::string& what, const std::filesystem::path& path) {
    throw ConfigurationError("cannot read " + what + " " + Quoted(path) + ": " +
                             std::strerror(errno));
}

// Any permission bit for group or others is enough to refuse the file: 0600 passes, while 0640
// leaves 040 under the mask and throws.
void RequirePrivateMode(const struct stat& info, const std::string& what,
                        const std::filesystem::path& path) {
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return;
    char mode[8];
    // The mask drops the file type bits, so the message shows just the permissions, such as 0640.
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    throw ConfigurationError(what + " " + Quoted(path) + " is open to group or others (mode " +
                             mode + "); restrict it with: chmod 600 " + path.string());
}

// Mode and content come from the same open file, so the check cannot be raced by a rename.
std::string ReadWhole(const std::string& what, const std::filesystem::path& path,
                      bool privateFile) {
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        ThrowSystem(what, path);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        ThrowSystem(what, path);
    // A directory can be opened read-only as well, so a successful open does not yet prove that
    // there is a file to read.
    if (!S_ISREG(info.st_mode)) {
        throw ConfigurationError(what + " " + Quoted(path) + " is not a regular file");
    }
    if (privateFile)
        RequirePrivateMode(info, what, path);
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        // A signal interrupted the read before it delivered data; nothing is lost, so it is tried
        // again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowSystem(what, path);
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    return content;
}

std::string CheckedKey(std::string text, RsaKey::Part part, const std::string& what,
                       const std::filesystem::path& path) {
    // The parsed key is dropped; the parse serves to fail while the path is still known, so that
    // it can be put before the parser's message.
    try {
        RsaKey::FromXml(text, part);
    } catch (const CryptoError& error) {
        throw ConfigurationError(what + " " + Quoted(path) + ": " + error.what());
    }
    return text;
}

}  // namespace

std::string SecretFile::ReadPassPhrase(const std::filesystem::path& path) {
    std::string content = ReadWhole("pass file", path, false);
    // The pass is the first line without its line end. In "abc\r\nrest" the newline is at 4 and a
    // '\r' at 3, so the content is cut to 3 bytes, "abc". Without a newline the whole content is
    // the pass.
    const std::size_t end = content.find('\n');
    if (end != std::string::npos) {
        const bool crlf = end > 0 && content[end - 1] == '\r';
        content.resize(crlf ? end - 1 : end);
    }
    if (content.empty()) {
        throw ConfigurationError("pass file " + Quoted(path) + " has an empty first line");
    }
    return content;
}

Ed25519PrivateKey SecretFile::ReadSigningKey(const std::filesystem::path& path) {
    const std::string what = "signing key file";
    std::string pem = ReadWhole(what, path, true);
    try {
        return Ed25519PrivateKey::FromPem(pem);
    } catch (const CryptoError& error) {
        throw ConfigurationError(what + " " + Quoted(path) + ": " + error.what());
    }
}

ContentKeys SecretFile::ReadContentKeys(const std::filesystem::path& path) {
    const std::string what = "content key file";
    try {
        return ContentKeys::FromText(ReadWhole(what, path, false));
    } catch (const CryptoError& error) {
        throw ConfigurationError(what + " " + Quoted(path) + ": " + error.what());
    }
}

std::string SecretFile::ReadPublicKey(const std::filesystem::path& path) {
    const std::string what = "public key file";
    return CheckedKey(ReadWhole(what, path, false), RsaKey::Part::Public, what, path);
}

// Asks for the mode check that ReadPublicKey leaves out, so a valid key in a file open to others
// is still refused.
std::string SecretFile::ReadPrivateKey(const std::filesystem::path& path) {
    const std::string what = "private key file";
    return CheckedKey(ReadWhole(what, path, true), RsaKey::Part::Private, what, path);
}

}  // namespace velmor
