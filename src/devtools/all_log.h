#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "devtools/log_round.h"
#include "platform/engine/json_record.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"

namespace velmor {

// A battle log as the battle scripts write it ("<event file>.log", one JSON object),
// and the viewer window that shows it: a table of the units in each round, and the
// rounds' text lines. The battle event editor opens and holds the viewers.
struct AllLog {
    enum class ListType { Log = 0, Detail = 1, Max = 2 };

    std::vector<LogRound> rounds;
    std::string title = "日志";
    Rect mWinRect;
    std::array<std::string, 2> ListTypeName{"记\t   录", "详    细"};
    ListType mCurListType = ListType::Log;
    Vector2 scrollPosition;
    Vector2 scrollPosition1;
    // The viewer's window, given by the editor when it opens the viewer.
    int windowId = 0;

    static constexpr auto kFields =
        std::make_tuple(JsonField("rounds", &AllLog::rounds), JsonField("title", &AllLog::title));

    // Centred on the screen as it is now.
    AllLog();

    void DrawWindow(int id);
    void Draw(int windowID);
    // The tab row, ending in the close button.
    void DrawTab();
    // A header row of the units' field labels.
    static void DrawTitle(const LogLeft& w);
    static void DrawTitle(const LogRigth& w);
    // A row of a unit's values.
    static void DrawValue(const LogLeft& w);
    static void DrawValue(const LogRigth& w);

    // What the text tab shows of a line: its second "|"-separated field; a line without
    // "|" is shown whole.
    static std::string DetailText(const std::string& line);

  private:
    void DrawRounds();
    void DrawDetails();
};

}  // namespace velmor
