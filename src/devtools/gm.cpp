/*
 * Carries out the battle event editor's actions, apart from drawing. Create and Load set the
 * current event together with its name, and Save writes that pair to disk. Play hands an event
 * file's text to the scripts after noting in a setting where its log belongs, and LookLog later
 * reads that log into a viewer with its own window id.
 */
#include "devtools/gm.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "platform/base/read_whole_file.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/screen.h"
#include "platform/settings/settings_store.h"

namespace velmor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kEventKey = "gm_event";
constexpr const char* kLogKey = "gm_log";
constexpr int kFirstLogWindow = 1000;

// A function-local static is built on first use, so a caller can be set before any editor exists.
GM::ScriptCaller& Caller() {
    static GM::ScriptCaller caller;
    return caller;
}

// The last write time of a file as local date and time, "2024-03-14 17:06:07".
std::string WriteTimeText(const fs::path& file) {
    // File times run on their own clock, so the value is converted to system time and then cast to
    // the duration to_time_t accepts.
    const auto written = std::chrono::file_clock::to_sys(fs::last_write_time(file));
    const std::time_t time = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(written));
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Throws when the log cannot be read or the event file's time cannot be taken; LookLog catches
// both. The time in the title is that of the event file, not of the log.
AllLog ReadLog(const fs::path& eventFile) {
    const fs::path logFile = BattleEventFiles::LogFile(eventFile);
    AllLog log = ParseRecord<AllLog>(ReadWholeFile(logFile), logFile.string());
    log.title = "日志-" + BattleEventFiles::EventName(eventFile) + "-" + WriteTimeText(eventFile);
    // A stable sort keeps rounds with the same number in the order the file lists them.
    std::stable_sort(log.rounds.begin(), log.rounds.end(),
                     [](const LogRound& a, const LogRound& b) { return GM::SortList(a, b) < 0; });
    return log;
}

}  // namespace

void GM::SetScriptCaller(ScriptCaller caller) {
    Caller() = std::move(caller);
}

GM::GM() : mWinRect(Screen::Width() / 2 - 270, Screen::Height() / 2 - 180, 540, 360) {}

void GM::CallScript(const std::string& func, const std::string& param) const {
    if (Caller())
        Caller()(func, param);
}

std::string GM::EventPath(const std::string& name) const {
    return files_.EventFile(name).string();
}

void GM::Start() {
    files_.CreateFolder();
    // Reopens the event saved last; if its file is gone, Load returns and the editor keeps its
    // initial state.
    Load(SettingsStore::Current().GetString(kEventKey, ""));
}

void GM::LateUpdate() {
    if (Input::GetKeyDown(KeyCode::F1))
        visible = !visible;
}

void GM::Load(const std::string& id) {
    // This also turns away invalid names, whose EventNameError is a logic error that the handler
    // below would not catch.
    if (!files_.Exists(id))
        return;
    try {
        // The name changes only after the load succeeds, so a failure leaves the old event paired
        // with its old name.
        all = files_.Load(id);
        input_log = id;
    } catch (const std::runtime_error& e) {
        // A file that cannot be read or holds no event (JsonRecordError, FileError).
        Log::Error("cannot load the battle event " + id + ": " + e.what());
    }
}

void GM::Save() {
    // The file is written first, so if that throws, the setting still names the previous event.
    files_.Save(input_log, all);
    SettingsStore::Current().SetString(kEventKey, input_log);
    UpdateFileList();
}

void GM::UpdateFileList() {
    mListGM.clear();
    for (const auto& file : files_.List())
        mListGM.push_back(file.string());
}

void GM::Create() {
    if (input_create.empty()) {
        ShowTip("创建名不能为空");
        return;
    }
    // A name that is no plain file name would write outside the event folder.
    if (!BattleEventFiles::IsValidName(input_create)) {
        ShowTip("创建名不合法");
        return;
    }
    if (files_.Exists(input_create)) {
        ShowTip("文件存在,请换个名字");
        return;
    }
    ShowTip("创建成功");
    mCurListType = ListType::Set;
    // The name must be set before Save, which writes to the file it names.
    input_log = input_create;
    input_create.clear();
    all = AllData::NewEvent();
    Save();
    UpdateFileList();
}

void GM::Play(const std::string& path) {
    if (!fs::is_regular_file(path))
        return;
    // Stored before the script call, since the scripts take the log's place from this setting.
    SettingsStore::Current().SetString(kLogKey, BattleEventFiles::LogFile(path).string());
    // A log left from an earlier battle must never be shown for this one.
    fs::remove(BattleEventFiles::LogFile(path));
    // The battle runs on the text on disk, so edits not yet saved have no part in it.
    CallScript("GMTest", ReadWholeFile(path));
    mCurListType = ListType::Set;
}

void GM::LookLog(const std::string& path) {
    const fs::path logFile = BattleEventFiles::LogFile(path);
    if (!fs::is_regular_file(logFile)) {
        Log::Warning("there is no battle log " + logFile.string() + " to show");
        return;
    }
    AllLog log;
    try {
        log = ReadLog(path);
    } catch (const std::runtime_error& e) {
        // A log that cannot be read or holds no log, or an event file gone meanwhile.
        Log::Warning(std::string("the battle log cannot be shown: ") + e.what());
        return;
    }
    // Ids run 1000, 1001 and so on and are not reused after a viewer closes, so open viewers do
    // not share one.
    log.windowId = kFirstLogWindow + nextLogWindow_++;
    logs.push_back(std::make_shared<AllLog>(std::move(log)));
}

void GM::CloseLog(const AllLog* w) {
    std::erase_if(logs, [w](const std::shared_ptr<AllLog>& log) { return log.get() == w; });
}

void GM::DelAllEvents() {
    files_.DeleteAll();
    UpdateFileList();
}

void GM::ShowTip(const std::string& text) {
    CallScript("GMTip", text);
}

int GM::SortList(const LogRound& a, const LogRound& b) {
    return a.round > b.round ? 1 : a.round < b.round ? -1 : 0;
}

std::string GM::TabCaption(const std::string& caption, bool selected) {
    return selected ? "【" + caption + "】" : caption;
}

}  // namespace velmor
