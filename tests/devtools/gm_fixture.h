#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "devtools/battle_event_files.h"
#include "devtools/gm.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/gui/debug_gui.h"
#include "platform/gui/debug_gui_driver.h"
#include "platform/settings/settings_store.h"
#include "support/temp_dir.h"

namespace velmor::test {

// The battle event editor on a headless GUI, with its data directory and settings in a
// temporary folder; the script calls it makes are recorded.
class GMFixture : public ::testing::Test {
  protected:
    struct ScriptCall {
        std::string func;
        std::string param;
        bool operator==(const ScriptCall&) const = default;
    };

    GMFixture() {
        engine.screen() = {1136, 640};
        engine.app().persistentDataPath = dir.path().string();
        SettingsStore::Open(dir / "settings.db");
        Log::SetSink([this](LogType, std::string_view line) { log.emplace_back(line); });
        GM::SetScriptCaller([this](const std::string& func, const std::string& param) {
            calls.push_back({func, param});
            if (onCall)
                onCall();
        });
    }
    ~GMFixture() override {
        GM::SetScriptCaller(nullptr);
        Log::SetSink(nullptr);
        SettingsStore::Close();
    }

    // Places the editor and shows it with F1 in its first frame.
    GM& ShowEditor() {
        gm = GM::Instance();
        engine.input().Tap(KeyCode::F1);
        engine.RunFrame();
        return *gm;
    }

    // Creates the event from the toolbar (that of the file tab once an event is
    // loaded), and draws the pass that shows the outcome.
    void CreateEvent(const std::string& name) {
        if (!driver.Has(GuiItemKind::Button, "新建"))
            driver.Click(GuiItemKind::Button, "记\t   录");
        driver.Type(driver.Find(GuiItemKind::TextField, gm->input_create), name);
        driver.Click(GuiItemKind::Button, "新建");
        engine.RunFrame();
    }

    std::filesystem::path EventFile(const std::string& name) const {
        return dir / "Event" / (name + ".events");
    }

    // The items of the window with the title, as the last frame drew them.
    std::vector<GuiItem> ItemsOf(const std::string& title, GuiItemKind kind) const {
        const int window = driver.Find(GuiItemKind::Window, title).window;
        std::vector<GuiItem> found;
        for (const auto& item : DebugGui::Find()->items())
            if (item.window == window && item.kind == kind)
                found.push_back(item);
        return found;
    }

    TempDir dir;
    Engine engine;
    DebugGui& gui = DebugGui::Attach(engine);
    DebugGuiDriver driver{engine};
    GM* gm = nullptr;
    BattleEventFiles files{dir / "Event"};
    std::vector<ScriptCall> calls;
    std::function<void()> onCall;
    std::vector<std::string> log;
};

}  // namespace velmor::test
