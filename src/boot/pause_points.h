#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace velmor {

// Moments of the boot at which a test can hold the process, to kill it there and
// boot again. The shipped program sets no hook, so Pause does nothing.
enum class PausePoint {
    // A fetched file is written under its temporary name and not yet renamed; the count is
    // the files finished before it.
    AssetPending,
    // A resume record is known durable, with the files it names (all flushed before it);
    // the count is those files.
    FilesCommitted,
    // Every file is fetched; neither the manifest nor the version record is saved.
    BeforeSaves,
    // The record of the files the update drops is saved, the manifest is not.
    RemovalRecorded,
    // The new manifest is saved; the version record still names the old content.
    BetweenSaves,
    // Both records are saved; the files the new manifest drops are still there.
    BeforeObsoleteRemoval,
    // One more dropped file is dealt with (on the remover's thread); the count is how many.
    ObsoleteFileRemoved,
    // The dropped files are removed and their record too (on the remover's thread).
    AfterObsoleteRemoval,
};

// The names a test asks for the points by.
struct NamedPausePoint {
    PausePoint point;
    std::string_view name;
};
inline constexpr NamedPausePoint kPausePoints[] = {
    {PausePoint::AssetPending, "asset-pending"},
    {PausePoint::FilesCommitted, "files-committed"},
    {PausePoint::BeforeSaves, "before-saves"},
    {PausePoint::RemovalRecorded, "removal-recorded"},
    {PausePoint::BetweenSaves, "between-saves"},
    {PausePoint::BeforeObsoleteRemoval, "before-obsolete-removal"},
    {PausePoint::ObsoleteFileRemoved, "obsolete-file-removed"},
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
