#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace velmor {

// Moments of the boot at which a test can hold the process, to kill it there and
// boot again. The shipped program sets no hook, so Pause does nothing.
enum class PausePoint {
    // The download's resume record was written; the count is the files finished
    // so far, every one of them named by the record.
    FilesCommitted,
    // Every file is fetched; neither the manifest nor the version record is saved.
    BeforeSaves,
    // The new manifest is saved; the version record still names the old content.
    BetweenSaves,
    // Both records are saved; the files the new manifest drops are still there.
    BeforeObsoleteRemoval,
    // The dropped files are removed (on the remover's thread).
    AfterObsoleteRemoval,
};

// The names a test asks for the points by.
struct NamedPausePoint {
    PausePoint point;
    std::string_view name;
};
inline constexpr NamedPausePoint kPausePoints[] = {
    {PausePoint::FilesCommitted, "files-committed"},
    {PausePoint::BeforeSaves, "before-saves"},
    {PausePoint::BetweenSaves, "between-saves"},
    {PausePoint::BeforeObsoleteRemoval, "before-obsolete-removal"},
    {PausePoint::AfterObsoleteRemoval, "after-obsolete-removal"},
};

// Called at each pause point with the point and its count (0 where it has none),
// on the thread that reaches it.
using PauseHook = std::function<void(PausePoint point, size_t count)>;

// Installs the hook (an empty one removes it); safe from any thread.
void SetPauseHook(PauseHook hook);

// Runs the hook, if any, for this point.
void Pause(PausePoint point, size_t count = 0);

}  // namespace velmor
