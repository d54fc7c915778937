#pragma once

#include <functional>
#include <string>

#include "devtools/config.h"
#include "devtools/tag_attribute.h"
#include "platform/gui/debug_gui.h"

namespace velmor {

// The window in which the battle event editor shows one record of a battle slot: the
// record's own fields, or, for a record used as a container, a row per entry. Edits are
// stored in the record at once; the event is saved when the window is closed.
template <class T>
class RecordWindow {
  public:
    using Save = std::function<void()>;

    // Draws the window at the record's saved place and keeps where it was moved to.
    static void DrawWindow(Config<T>& record, int id, const Save& save) {
        const Rect moved = DebugGui::Window(id, record.WindowRect(), record.title,
                                            [&](int windowID) { Draw(record, windowID, save); });
        record.StoreWindowRect(moved);
    }

    static void Draw(Config<T>& record, int /*windowID*/, const Save& save) {
        {
            GuiGroup top(GuiLayout::Horizontal);
            if (DebugGui::Button("X", 20)) {
                record.Close();
                save();
            }
        }
        {
            GuiScrollView view(record.scrollPosition);
            if (record.list.empty())
                DrawOwnFields(static_cast<T&>(record));
            else
                DrawEntries(record.list);
        }
        DebugGui::DragStrip({0, 0, 10000, 20});
    }

    // One row of text fields, one per editable field of the entry.
    static void DrawItem(T& t) {
        GuiGroup row(GuiLayout::Horizontal);
        for (auto& field : EditableFields(t))
            Edit(field);
    }

  private:
    static void DrawEntries(std::vector<T>& entries) {
        {
            GuiGroup header(GuiLayout::Horizontal);
            for (const auto& field : EditableFields(entries.front()))
                DebugGui::Label(field.label(), {.width = 70});
        }
        for (auto& entry : entries)
            DrawItem(entry);
    }

    static void DrawOwnFields(T& self) {
        for (auto& field : EditableFields(self)) {
            GuiGroup row(GuiLayout::Horizontal);
            DebugGui::Label(field.label(), {.width = 90});
            Edit(field);
        }
    }

    static void Edit(EditableField& field) {
        const std::string shown = field.text();
        const std::string edited = DebugGui::TextField(shown, 50);
        if (edited != shown)
            field.SetText(edited);
    }
};

}  // namespace velmor
