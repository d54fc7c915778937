#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/all_data.h"
#include "devtools/all_log.h"
#include "devtools/battle_event_files.h"
#include "platform/engine/rect.h"
#include "platform/engine/singleton.h"
#include "platform/engine/vector2.h"

namespace velmor {

// The battle event editor: a developer window (hidden at start, F1 shows and hides it)
// in which battle events are created and their twelve slots edited, a test battle is
// started from an event by handing its text to the battle scripts ("GMTest"), and the
// battle log the scripts wrote is opened in viewer windows. The scripts learn where to
// write the log from the setting "gm_log".
//
// Nothing creates the editor by itself: whoever wants it places it (GM::Instance()).
// It reaches the running script instance through the script caller that the app sets.
class GM : public Singleton<GM> {
  public:
    enum class ListType { EventItemLog = 0, Set = 1, Max = 2 };

    // Calls the named function of the main script with one text argument; a missing
    // function is skipped.
    using ScriptCaller = std::function<void(const std::string& func, const std::string& param)>;
    // Without a caller, script calls are skipped as if the functions were missing.
    static void SetScriptCaller(ScriptCaller caller);

    // Centred on the screen as it is now.
    GM();

    std::string title = "编辑战斗";
    Rect mWinRect;
    Vector2 scrollPosition;
    AllData all;
    bool visible = false;
    ListType mCurListType = ListType::Set;
    std::string input_log;
    std::string input_create;
    std::vector<std::string> mListGM;
    std::array<std::string, 2> ListTypeName{"记\t   录", "设    置"};
    std::vector<std::shared_ptr<AllLog>> logs;

    // Starts a test battle from the event file; nothing when there is no such file.
    void Play(const std::string& path);
    // Loads the named event; nothing when it has no file, and the current event stays
    // when the file does not hold one (the error is logged).
    void Load(const std::string& id);
    void Save();
    void UpdateFileList();
    // Opens a viewer on the event file's battle log; when there is no readable log,
    // nothing opens and a warning says why.
    void LookLog(const std::string& path);
    // Closes the viewer; nothing when it is not one of the open viewers.
    void CloseLog(const AllLog* w);
    void DelAllEvents();
    // Shows the text to the developer through the script function "GMTip".
    void ShowTip(const std::string& text);

    void Draw(int windowID);
    void DrawTab();
    void DrawToolbar();
    void DrawFilesList();
    void DrawItem(int seq);

    // Orders rounds by number.
    static int SortList(const LogRound& a, const LogRound& b);

    // The caption of a tab, marked when it is the selected one.
    static std::string TabCaption(const std::string& caption, bool selected);

  protected:
    void Start() override;
    void LateUpdate() override;
    void OnGUI() override;

  private:
    void Create();
    void DrawSlots();
    void DrawRecordWindows();
    void DrawLogViewers();
    void CallScript(const std::string& func, const std::string& param) const;
    std::string EventPath(const std::string& name) const;

    BattleEventFiles files_;
    int nextLogWindow_ = 0;
};

}  // namespace velmor
