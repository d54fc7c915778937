/*
 * Maps event names to files in one folder under the persistent data path, and reads, writes, lists
 * and clears them. Load, Save and Exists build their path through EventFile, which refuses a name
 * that could leave the folder. Read and LogFile take a path instead, such as one from List. Saving
 * creates the folder when needed, while listing and clearing take a missing folder as empty.
 */
#include "devtools/battle_event_files.h"

#include "platform/base/read_whole_file.h"
#include "platform/base/replace_file.h"
#include "platform/engine/application.h"
#include "platform/engine/log.h"

namespace velmor {

namespace fs = std::filesystem;

BattleEventFiles::BattleEventFiles()
    : folder_(fs::path(Application::persistentDataPath()) / kFolderName) {}

bool BattleEventFiles::IsValidName(const std::string& name) {
    // The length of 2 keeps the zero character in the searched set; without it the string would
    // end after the slash.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

void BattleEventFiles::CreateFolder() const {
    fs::create_directories(folder_);
}

fs::path BattleEventFiles::EventFile(const std::string& name) const {
    if (!IsValidName(name))
        throw EventNameError("the event name \"" + name +
                             "\" is not a plain file name inside the event folder");
    return folder_ / (name + kExtension);
}

std::string BattleEventFiles::EventName(const fs::path& eventFile) {
    // Drops the last extension only, so a dot within the name itself is kept.
    return eventFile.stem().string();
}

fs::path BattleEventFiles::LogFile(const fs::path& eventFile) {
    fs::path log = eventFile;
    // Appended, not substituted, so the log keeps the event file's full name in front.
    log += kLogExtension;
    return log;
}

bool BattleEventFiles::Exists(const std::string& name) const {
    // Testing the name first makes a bad one answer false, where EventFile would throw.
    return IsValidName(name) && fs::exists(EventFile(name));
}

AllData BattleEventFiles::Load(const std::string& name) const {
    return Read(EventFile(name));
}

AllData BattleEventFiles::Read(const fs::path& eventFile) {
    return ParseRecord<AllData>(ReadWholeFile(eventFile), eventFile.string());
}

void BattleEventFiles::Save(const std::string& name, const AllData& event) const {
    // Comes before the folder is created, so a refused name leaves nothing on disk.
    const fs::path file = EventFile(name);
    CreateFolder();
    // The editor's files have always been readable by their owner only.
    ReplaceFile(file, WriteRecord(event), {.mode = 0600});
}

std::vector<fs::path> BattleEventFiles::List() const {
    std::vector<fs::path> files;
    if (!fs::exists(folder_))
        return files;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        if (entry.is_regular_file() && entry.path().extension() == kExtension)
            files.push_back(entry.path());
    }
    return files;
}

void BattleEventFiles::DeleteAll() const {
    if (!fs::exists(folder_))
        return;
    // The paths are gathered first, because it is unspecified whether a directory iterator notices
    // removals made during its walk.
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        if (!entry.is_directory())
            files.push_back(entry.path());
    }
    for (const auto& file : files) {
        std::error_code error;
        // A file that is already gone gives false without an error and is passed over; a real
        // failure is logged and the loop goes on.
        if (!fs::remove(file, error) && error)
            Log::Error("cannot delete " + file.string() + ": " + error.message());
    }
}

}  // namespace velmor
