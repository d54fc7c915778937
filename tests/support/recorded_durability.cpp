#include "support/recorded_durability.h"

#include <cerrno>

namespace velmor::test {

namespace fs = std::filesystem;

RecordedDurability::RecordedDurability() {
    DurabilityCalls system = SystemDurabilityCalls();
    auto name = [](const fs::path& path) { return path.filename().string(); };
    previous_ = SetDurabilityCalls({
        .syncData =
            [=, this](int fd, const fs::path& target) {
                return Record("data " + name(target), [&] { return system.syncData(fd, target); });
            },
        .syncFolder =
            [=, this](int fd, const fs::path& folder) {
                return Record("folder " + name(folder),
                              [&] { return system.syncFolder(fd, folder); });
            },
        .syncFileSystem =
            [=, this](int fd, const fs::path& folder) {
                return Record("file system " + name(folder),
                              [&] { return system.syncFileSystem(fd, folder); });
            },
        .rename =
            [=, this](const fs::path& from, const fs::path& to) {
                return Record("rename " + name(to), [&] { return system.rename(from, to); });
            },
    });
}

RecordedDurability::~RecordedDurability() {
    SetDurabilityCalls(previous_);
}

std::vector<std::string> RecordedDurability::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void RecordedDurability::FailWhen(std::function<bool(const std::string& event)> fail) {
    std::lock_guard lock(mutex_);
    fail_ = std::move(fail);
}

int RecordedDurability::Record(const std::string& event, const std::function<int()>& call) {
    {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
        if (fail_ && fail_(event)) {
            errno = EIO;
            return -1;
        }
    }
    return call();
}

}  // namespace velmor::test
