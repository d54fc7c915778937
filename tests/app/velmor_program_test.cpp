#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "crypto/content_keys.h"
#include "crypto/encryption_creator.h"
#include "crypto/rsa_helper.h"
#include "crypto/secret_file.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, std::string_view content) {
    std::ofstream(path, std::ios::binary).write(content.data(), content.size());
}

std::string Quote(const std::string& text) {
    return "'" + text + "'";
}

const std::string kVelmor = Quote(VELMOR_PROGRAM);

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs a shell command line in dir; "velmor" in it stands for the program under test.
Outcome Shell(const test::TempDir& dir, const std::string& commandLine) {
    std::string expanded = commandLine;
    for (std::size_t at = expanded.find("velmor"); at != std::string::npos;
         at = expanded.find("velmor", at + kVelmor.size())) {
        expanded.replace(at, 6, kVelmor);
    }
    const std::string full =
        "cd " + Quote(dir.path().string()) + " && { " + expanded + "; } >.stdout 2>.stderr";
    const int raw = std::system(full.c_str());
    Outcome outcome{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir / ".stdout"),
                    ReadFile(dir / ".stderr")};
    fs::remove(dir / ".stdout");
    fs::remove(dir / ".stderr");
    return outcome;
}

constexpr std::string_view kPass = "pass phrase for the command line tests, sixty-three chars!!";
const std::string kScript =
    "-- 脚本 with multi-byte text\nlocal greeting = \"Grüße, мир, 世界 😀\"\nprint(greeting)\n";

TEST(VelmorProgram, EncipherAndDecipherRoundTripUtf8ThroughAPipe) {
    const test::TempDir dir;
    WriteFile(dir / "pass.txt", std::string(kPass) + "\n");
    WriteFile(dir / "script.lua", kScript);

    const Outcome roundTrip = Shell(dir,
                                    "velmor encipher --pass-file pass.txt < script.lua | "
                                    "velmor decipher --pass-file pass.txt");
    EXPECT_EQ(roundTrip.status, 0) << roundTrip.err;
    EXPECT_EQ(roundTrip.out, kScript);
    EXPECT_EQ(roundTrip.err, "");

    WriteFile(dir / "pass_crlf.txt", std::string(kPass) + "\r\n");
    const Outcome secret = Shell(dir, "velmor encipher --pass-file pass_crlf.txt < script.lua");
    EXPECT_EQ(secret.status, 0) << secret.err;
    EncryptionCreator::SetPassPhrase(kPass);
    EXPECT_EQ(secret.out, EncryptionCreator::GetEncryptBytes(kScript));
}

TEST(VelmorProgram, HelpAndVersion) {
    const test::TempDir dir;
    const Outcome help = Shell(dir, "velmor --help");
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"encipher", "decipher", "keygen-rsa", "keygen-sign", "lua-api"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
    const Outcome version = Shell(dir, "velmor --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("velmor ", 0), 0u) << version.out;

    const struct {
        const char* command;
        const char* option;
    } commands[] = {
        {"encipher", "--pass-file"},
        {"decipher", "--pass-file"},
        {"keygen-rsa", "--out"},
        {"keygen-sign", "--out"},
        {"pack", "--sign-key"},
        {"pack", "--hotfix-for"},
        {"pack", "--api-stubs"},
        {"lua-api", "--format markdown|luals"},
        {"lua-api", "--out FILE"},
        {"serve", "--sign-key"},
        // Placeholders read as what to type, not as the parser's checks.
        {"pack", "--src DIR "},
        {"pack", "--release true|false=true "},
        {"serve", "--port PORT=8080"},
        {"run", "(default: $XDG_STATE_HOME/<app-id>"},
        {"run", "--log FILE                  Append the log"},
    };
    for (const auto& c : commands) {
        const Outcome commandHelp = Shell(dir, std::string("velmor ") + c.command + " --help");
        EXPECT_EQ(commandHelp.status, 0) << c.command;
        EXPECT_NE(commandHelp.out.find(c.option), std::string::npos) << commandHelp.out;
    }
}

TEST(VelmorProgram, ErrorsAreOneLineNamingTheCauseWithStatus2) {
    const test::TempDir dir;
    WriteFile(dir / "pass.txt", kPass);
    WriteFile(dir / "empty_pass.txt", "\n");
    const struct {
        const char* commandLine;
        const char* cause;
    } cases[] = {
        {"velmor encipher --pass-file absent.txt < /dev/null", "absent.txt"},
        {"velmor decipher --pass-file empty_pass.txt < /dev/null", "empty first line"},
        {"velmor encipher < /dev/null", "--pass-file"},
        {"velmor encipher --pass-file pass.txt < /dev/null", "standard input"},
        {"printf ' \\n' | velmor decipher --pass-file pass.txt", "standard input"},
        {"printf 'QUJDR' | velmor decipher --pass-file pass.txt", "not Base64"},
        {"velmor keygen-rsa", "--out"},
        {"velmor", "no command"},
        {"velmor frobnicate", "frobnicate"},
        {"velmor frobnicate", "(see velmor --help)"},
        {"velmor pack --frob", "(see velmor pack --help)"},
        {"velmor serve", "(see velmor serve --help)"},
        {"velmor lua-api --out absent/api.md", "absent/api.md"},
        {"velmor lua-api --out absent/api.md", "check that its folder exists"},
        {"velmor lua-api --format html", "html"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Shell(dir, c.commandLine);
        EXPECT_EQ(outcome.status, 2) << c.commandLine;
        EXPECT_EQ(outcome.out, "") << c.commandLine;
        EXPECT_EQ(outcome.err.rfind("velmor: ", 0), 0u) << outcome.err;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
        EXPECT_NE(outcome.err.find(c.cause), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err.find(kPass), std::string::npos) << outcome.err;
    }
}

TEST(VelmorProgram, KeygenWritesAUsablePairOnceAndNeverReplacesIt) {
    const test::TempDir dir;
    const Outcome first = Shell(dir, "velmor keygen-rsa --out keys/dev");
    ASSERT_EQ(first.status, 0) << first.err;
    const fs::path publicPath = dir / "keys/dev/public_key.xml";
    const fs::path privatePath = dir / "keys/dev/private_key.xml";
    struct stat info {};
    ASSERT_EQ(::stat(privatePath.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string publicXml = ReadFile(publicPath);
    const std::string privateXml = ReadFile(privatePath);
    EXPECT_EQ(publicXml.size(), 243u);
    EXPECT_EQ(privateXml.size(), 915u);

    RSAHelper::SetSendKey(SecretFile::ReadPublicKey(publicPath));
    RSAHelper::SetReciveKey(SecretFile::ReadPrivateKey(privatePath));
    EXPECT_EQ(RSAHelper::RSADecrypt(RSAHelper::RSAEncrypt("ключ")), "ключ");

    const Outcome second = Shell(dir, "velmor keygen-rsa --out keys/dev");
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.err.find("already exists"), std::string::npos) << second.err;
    EXPECT_EQ(ReadFile(publicPath), publicXml);
    EXPECT_EQ(ReadFile(privatePath), privateXml);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "keys/dev")) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"private_key.xml", "public_key.xml"}));
}

TEST(VelmorProgram, KeygenSignWritesAPairOnceThatPackSignsWith) {
    const test::TempDir dir;
    const Outcome first = Shell(dir, "velmor keygen-sign --out keys");
    ASSERT_EQ(first.status, 0) << first.err;
    struct stat info {};
    ASSERT_EQ(::stat((dir / "keys/sign_key.pem").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string pem = ReadFile(dir / "keys/sign_key.pem");
    EXPECT_EQ(pem.rfind("-----BEGIN PRIVATE KEY-----\n", 0), 0u);
    const ContentKeys keys = SecretFile::ReadContentKeys(dir / "keys/content_key.txt");
    EXPECT_EQ(first.out.find("BEGIN"), std::string::npos) << first.out;

    fs::create_directories(dir / "src/scripts");
    WriteFile(dir / "src/scripts/Main.lua", "x = 1\n");
    WriteFile(dir / "pass.txt", kPass);
    const std::string pack =
        "velmor pack --src src --package-out out/package --server-out out/server "
        "--pass-file pass.txt --version 1.0.2 --hotfix-for 1.0.0,1.0.1 --sign-key "
        "keys/sign_key.pem";
    const Outcome packed = Shell(dir, pack);
    ASSERT_EQ(packed.status, 0) << packed.err;
    EXPECT_NE(packed.out.find("installed at 1.0.0 1.0.1"), std::string::npos) << packed.out;
    EXPECT_NE(keys.VerifiedRecord(SignedKind::HotfixAnswer, ReadFile(dir / "out/server/hotfix"))
                  .find(R"("VersionIds":["1.0.0","1.0.1"])"),
              std::string::npos);

    const Outcome second = Shell(dir, "velmor keygen-sign --out keys");
    EXPECT_EQ(second.status, 2);
    EXPECT_NE(second.err.find("already exists"), std::string::npos) << second.err;
    EXPECT_EQ(ReadFile(dir / "keys/sign_key.pem"), pem);

    ::chmod((dir / "keys/sign_key.pem").c_str(), 0644);
    const Outcome open = Shell(dir, pack);
    EXPECT_EQ(open.status, 2);
    EXPECT_NE(open.err.find("chmod 600"), std::string::npos) << open.err;
    EXPECT_EQ(open.err.find("PRIVATE KEY"), std::string::npos) << open.err;
}

// The committed reference is what the registrations say now.
TEST(VelmorProgram, LuaApiReferenceInDocsIsCurrent) {
    const test::TempDir dir;
    const Outcome generated = Shell(dir, "velmor lua-api");
    ASSERT_EQ(generated.status, 0) << generated.err;
    EXPECT_NE(generated.out.find("### `Vector3`"), std::string::npos);
    const std::string committed = ReadFile(fs::path(VELMOR_SOURCE_DIR) / "docs/lua-api.md");
    EXPECT_TRUE(generated.out == committed)
        << "docs/lua-api.md is out of date: run scripts/lua-api "
           "(build/src/app/velmor lua-api --out docs/lua-api.md)";
}

TEST(VelmorProgram, LuaApiAnnotationsLoadInPlainLua) {
    const test::TempDir dir;
    if (std::system("command -v lua5.4 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "lua5.4 is not installed (scripts/setup installs it)";
    const Outcome written = Shell(dir, "velmor lua-api --format luals --out api.d.lua");
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out, "");
    const std::string annotations = ReadFile(dir / "api.d.lua");
    EXPECT_EQ(annotations.rfind("---@meta\n", 0), 0u);
    EXPECT_NE(annotations.find("---@class Vector3\n"), std::string::npos);
    const Outcome loaded =
        Shell(dir, "lua5.4 -e 'dofile(\"api.d.lua\") assert(Vector3 and SDKSystem)'");
    EXPECT_EQ(loaded.status, 0) << loaded.err;
}

TEST(VelmorProgram, PackWritesApiStubsBesideTheSourcesOnlyWhenAsked) {
    const test::TempDir dir;
    fs::create_directories(dir / "src/scripts");
    WriteFile(dir / "src/scripts/Main.lua", "x = 1\n");
    const std::string pack =
        "velmor pack --src src --package-out out/package --server-out out/server";
    const Outcome plain = Shell(dir, pack);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_FALSE(fs::exists(dir / "src/velmor.d.lua"));

    const Outcome withStubs = Shell(dir, pack + " --api-stubs");
    ASSERT_EQ(withStubs.status, 0) << withStubs.err;
    EXPECT_NE(withStubs.out.find("velmor.d.lua"), std::string::npos) << withStubs.out;
    EXPECT_EQ(ReadFile(dir / "src/velmor.d.lua").rfind("---@meta\n", 0), 0u);
}

}  // namespace
}  // namespace velmor
