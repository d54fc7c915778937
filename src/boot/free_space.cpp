/*
 * Tells how much room a folder's file system has, through a replaceable query, and whether a
 * caught exception means that space ran out.
 */
#include "boot/free_space.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/base/file_error.h"

namespace velmor {

namespace {

std::function<uint64_t(const std::filesystem::path&)>& Query() {
    static std::function<uint64_t(const std::filesystem::path&)> query;
    return query;
}

bool IsOutOfSpace(std::error_code code) {
    // EDQUOT is compared by number because std::errc has no name for an exceeded quota.
    return code == std::errc::no_space_on_device ||
           (code.category() == std::generic_category() && code.value() == EDQUOT);
}

}  // namespace

uint64_t FreeSpaceOf(const std::filesystem::path& folder) {
    if (Query())
        return Query()(folder);
    // The available figure, unlike the free one, leaves out blocks reserved for privileged
    // processes.
    return std::filesystem::space(folder).available;
}

void SetFreeSpaceQuery(std::function<uint64_t(const std::filesystem::path&)> query) {
    Query() = std::move(query);
}

bool IsOutOfSpace(const std::exception& error) {
    if (auto write = dynamic_cast<const FileError*>(&error))
        return IsOutOfSpace(write->code());
    if (auto system = dynamic_cast<const std::system_error*>(&error))
        return IsOutOfSpace(system->code());
    return false;
}

}  // namespace velmor
