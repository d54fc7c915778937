#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/durability_calls.h"

namespace velmor::test {

// Puts recording durability calls in use for its life: each call is recorded as
// "data NAME", "folder NAME", "file system NAME" or "rename NAME" (NAME the target's or
// folder's file name) and then made, so the files are really written. The calls may come
// from any thread. `fail`, when set, picks the calls that fail instead (with EIO).
class RecordedDurability {
  public:
    RecordedDurability();
    ~RecordedDurability();
    RecordedDurability(const RecordedDurability&) = delete;
    RecordedDurability& operator=(const RecordedDurability&) = delete;

    std::vector<std::string> events() const;
    // Set before the calls it is to pick come.
    void FailWhen(std::function<bool(const std::string& event)> fail);

  private:
    int Record(const std::string& event, const std::function<int()>& call);

    mutable std::mutex mutex_;
    std::vector<std::string> events_;
    std::function<bool(const std::string&)> fail_;
    DurabilityCalls previous_;
};

}  // namespace velmor::test
