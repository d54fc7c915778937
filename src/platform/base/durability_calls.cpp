/*
 * Holds the one process-wide set of flush and rename calls, which starts as the system's own.
 * Readers get a reference into it and no lock guards it, so a swap must not overlap a use.
 */
#include "platform/base/durability_calls.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

namespace velmor {

namespace {

DurabilityCalls& InUse() {
    static DurabilityCalls calls = SystemDurabilityCalls();
    return calls;
}

}  // namespace

DurabilityCalls SystemDurabilityCalls() {
    return {
        .syncData = [](int fd, const std::filesystem::path&) { return ::fdatasync(fd); },
        .syncFolder = [](int fd, const std::filesystem::path&) { return ::fsync(fd); },
        .rename =
            [](const std::filesystem::path& from, const std::filesystem::path& to) {
                return std::rename(from.c_str(), to.c_str());
            },
    };
}

const DurabilityCalls& CurrentDurabilityCalls() {
    return InUse();
}

DurabilityCalls SetDurabilityCalls(DurabilityCalls calls) {
    // The old set comes back, so a test can restore it afterwards.
    return std::exchange(InUse(), std::move(calls));
}

}  // namespace velmor
