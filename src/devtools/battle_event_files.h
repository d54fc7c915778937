#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "devtools/all_data.h"

namespace velmor {

// An event name that is not a plain file name inside the event folder.
class EventNameError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

// The battle event files: one JSON file "<name>.events" per event in one folder, with
// the battle log of each beside it as "<name>.events.log".
class BattleEventFiles {
  public:
    static constexpr const char* kFolderName = "Event";
    static constexpr const char* kExtension = ".events";
    static constexpr const char* kLogExtension = ".log";

    // The folder "Event" in the application's data directory.
    BattleEventFiles();
    explicit BattleEventFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    void CreateFolder() const;

    // A name can name an event unless it is empty, "." or "..", or holds a "/" (or a
    // NUL): those would name no file or one outside the folder.
    static bool IsValidName(const std::string& name);
    // The file of the named event; throws EventNameError for a name that is not valid.
    std::filesystem::path EventFile(const std::string& name) const;
    // The name shown for an event file: its file name without ".events".
    static std::string EventName(const std::filesystem::path& eventFile);
    static std::filesystem::path LogFile(const std::filesystem::path& eventFile);

    // False for a name that is not valid: no event can have it.
    bool Exists(const std::string& name) const;
    // Throws FileError when the file cannot be read, JsonRecordError naming it when it
    // does not hold an event.
    AllData Load(const std::string& name) const;
    static AllData Read(const std::filesystem::path& eventFile);
    // Replaces the event's file whole, creating the folder when it is missing.
    void Save(const std::string& name, const AllData& event) const;

    // The event files in the folder itself (not in subfolders), in listing order;
    // empty when the folder does not exist.
    std::vector<std::filesystem::path> List() const;
    // Deletes every file in the folder; one that cannot be deleted is logged as an
    // error and the others are still deleted.
    void DeleteAll() const;

  private:
    std::filesystem::path folder_;
};

}  // namespace velmor
