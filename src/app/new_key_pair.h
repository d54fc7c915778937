#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace velmor {

// The two files of a key pair as a keygen command writes them.
struct KeyPairFiles {
    std::filesystem::path privatePath;  // written with mode 0600
    std::string privateText;
    std::filesystem::path publicPath;  // written with mode 0644
    std::string publicText;
};

// Writes both files new, never over an existing file (the error names `command`), in
// folders created when missing; when the second cannot be written the first goes again.
void WriteNewKeyPair(const KeyPairFiles& files, std::string_view command);

}  // namespace velmor
