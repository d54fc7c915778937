#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/durability_calls.h"

namespace velmor::test {

// Puts recording durability calls in use for its life: each call is recorded as
// "data NAME", "folder NAME" or "rename NAME" (NAME the file name of the target or the
// folder) and then made, so the files are really written. The calls may come from any
// thread. FailWhen picks calls that fail instead (it gives the errno, or 0 for none);
// WatchRenames sees each rename just before it is made (the new content is at `from`).
class RecordedDurability {
  public:
    RecordedDurability();
    ~RecordedDurability();
    RecordedDurability(const RecordedDurability&) = delete;
    RecordedDurability& operator=(const RecordedDurability&) = delete;

    std::vector<std::string> events() const;
    // Those of the events made on the given thread.
    std::vector<std::string> eventsOn(std::thread::id thread) const;
    // Set before the calls they are to see come.
    void FailWhen(std::function<int(const std::string& event)> fail);
    void WatchRenames(
        std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>
            watch);

  private:
    int Record(const std::string& event, const std::function<int()>& call);

    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::vector<std::thread::id> threads_;
    std::function<int(const std::string&)> fail_;
    std::function<void(const std::filesystem::path&, const std::filesystem::path&)> watch_;
    DurabilityCalls previous_;
};

}  // namespace velmor::test
