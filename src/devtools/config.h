#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/json_record.h"
#include "platform/engine/rect.h"
#include "platform/engine/screen.h"
#include "platform/engine/vector2.h"

namespace velmor {

// Base of the battle event records: a record is an item with its own fields and a
// container of items of its own type (`list`), shown in a movable window while its
// `title` is not empty. The window's place is saved with the record.
template <class T>
struct Config {
    std::vector<T> list;
    std::string title;
    Rect mWinRect;
    int rect_x = 0;
    int rect_y = 0;
    int rect_w = 200;
    int rect_h = 250;
    Vector2 scrollPosition;

    // The saved fields that every record carries after its own.
    static constexpr auto kConfigFields =
        std::make_tuple(JsonField("list", &Config::list), JsonField("title", &Config::title),
                        JsonField("rect_x", &Config::rect_x), JsonField("rect_y", &Config::rect_y),
                        JsonField("rect_w", &Config::rect_w), JsonField("rect_h", &Config::rect_h));

    // Centred on the screen as it is now.
    Config() { SetWindow(Screen::Width() / 2 - 100, Screen::Height() / 2 - 120, 200, 250); }

    bool IsOpen() const { return !title.empty(); }
    void Close() { title.clear(); }

    void SetWindow(int x, int y, int width, int height) {
        rect_x = x;
        rect_y = y;
        rect_w = width;
        rect_h = height;
        mWinRect = WindowRect();
    }

    // Where the window is drawn: the saved place.
    Rect WindowRect() const {
        return {static_cast<float>(rect_x), static_cast<float>(rect_y), static_cast<float>(rect_w),
                static_cast<float>(rect_h)};
    }

    // Keeps the place of a moved window, truncated to whole pixels, so it is saved.
    void StoreWindowRect(const Rect& moved) {
        mWinRect = moved;
        rect_x = static_cast<int>(moved.x);
        rect_y = static_cast<int>(moved.y);
        rect_w = static_cast<int>(moved.width);
        rect_h = static_cast<int>(moved.height);
    }
};

}  // namespace velmor
