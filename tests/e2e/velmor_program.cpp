#include "e2e/velmor_program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace velmor::test {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Outcome RunInShell(const fs::path& dir, const std::string& commandLine) {
    std::string command =
        "cd " + Quoted(dir) + " && { " + commandLine + "; } >.stdout 2>.stderr </dev/null";
    int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir / ".stdout"),
            ReadFile(dir / ".stderr")};
}

Outcome RunVelmor(const fs::path& dir, const std::string& arguments) {
    return RunInShell(dir, Quoted(VELMOR_PROGRAM) + " " + arguments);
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

std::string Excerpt(const std::string& text) {
    constexpr size_t kEnd = 6000;
    if (text.size() <= 2 * kEnd)
        return text;
    return text.substr(0, kEnd) + "\n[... " + std::to_string(text.size() - 2 * kEnd) +
           " characters ...]\n" + text.substr(text.size() - kEnd);
}

::testing::AssertionResult AppearInOrder(const std::string& text,
                                         const std::vector<std::string>& pieces) {
    size_t from = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        size_t at = text.find(pieces[i], from);
        if (at == std::string::npos)
            return ::testing::AssertionFailure()
                   << "\"" << pieces[i] << "\" does not follow "
                   << (i == 0 ? std::string("the start") : "\"" + pieces[i - 1] + "\"") << " in:\n"
                   << Excerpt(text);
        from = at + pieces[i].size();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace velmor::test
