#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>

namespace velmor {

// Bytes this process may still write on the file system that holds the folder.
// Throws std::filesystem::filesystem_error when the system cannot tell.
uint64_t FreeSpaceOf(const std::filesystem::path& folder);

// Replaces the query (tests stand in for a full disk); an empty function puts the
// file system's own back.
void SetFreeSpaceQuery(std::function<uint64_t(const std::filesystem::path&)> query);

// Whether the error is a write that failed for lack of space (a full disk or quota).
bool IsOutOfSpace(const std::exception& error);

}  // namespace velmor
