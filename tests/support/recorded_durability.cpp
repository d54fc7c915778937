/*
 * Swaps the process's durability calls for wrappers that note each call and then make the system
 * one. Syncs go straight to Record; a rename first shows its paths to the watcher. The wrappers
 * hold a pointer to this object, so it has to outlive the calls made through them. One mutex
 * guards the events, their threads and both callbacks.
 */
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
        .rename =
            [=, this](const fs::path& from, const fs::path& to) {
                std::function<void(const fs::path&, const fs::path&)> watch;
                {
                    // The watcher is copied and called without the lock, so it may use events();
                    // the rename it sees isn't among them yet.
                    std::lock_guard lock(mutex_);
                    watch = watch_;
                }
                if (watch)
                    watch(from, to);
                return Record("rename " + name(to), [&] { return system.rename(from, to); });
            },
    });
}

RecordedDurability::~RecordedDurability() {
    // Puts back what was in use before, so nested recorders must end in reverse order.
    SetDurabilityCalls(previous_);
}

std::vector<std::string> RecordedDurability::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> RecordedDurability::eventsOn(std::thread::id thread) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> made;
    // Both vectors grow together under the lock, so index i names the same call in each.
    for (size_t i = 0; i < events_.size(); ++i)
        if (threads_[i] == thread)
            made.push_back(events_[i]);
    return made;
}

void RecordedDurability::FailWhen(std::function<int(const std::string& event)> fail) {
    std::lock_guard lock(mutex_);
    fail_ = std::move(fail);
}

void RecordedDurability::WatchRenames(
    std::function<void(const fs::path& from, const fs::path& to)> watch) {
    std::lock_guard lock(mutex_);
    watch_ = std::move(watch);
}

int RecordedDurability::Record(const std::string& event, const std::function<int()>& call) {
    {
        std::lock_guard lock(mutex_);
        events_.push_back(event);
        threads_.push_back(std::this_thread::get_id());
        // The event is kept even when it is made to fail. If fail_ gives EIO, errno becomes EIO,
        // the result is -1 and the real call is skipped. fail_ runs under the lock, so it must not
        // call this object's methods.
        if (int error = fail_ ? fail_(event) : 0) {
            errno = error;
            return -1;
        }
    }
    // Made outside the lock, so a slow sync doesn't hold up other threads.
    return call();
}

}  // namespace velmor::test
