/*
 * Ties an ImGui context to an engine's frames. Attach registers two hooks: BeginFrame opens the
 * ImGui frame and makes this GUI the one Drawing returns, and EndFrame closes it, keeps the draw
 * data and publishes the recorded items. Texts and scroll positions are kept in pairs of maps,
 * this frame's and the last one's, swapped when a frame begins. ImGui works on one global current
 * context, so entry points select theirs before calling it.
 */
#include "platform/gui/debug_gui.h"

#include <imgui.h>
#include <imgui_internal.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/base/read_whole_file.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_slot.h"
#include "platform/gui/debug_gui_host.h"

namespace velmor {

namespace {

// ImGui refuses a frame without time passing.
constexpr float kMinimumDeltaTime = 1e-4f;

// Holds weak references only; the hooks registered in Attach are the owners.
EngineSlot<std::weak_ptr<DebugGui>>& Guis() {
    static EngineSlot<std::weak_ptr<DebugGui>> guis;
    return guis;
}

// The built-in font knows no Chinese; a font file brings the common characters.
const ImWchar* GlyphRanges(ImFontAtlas& atlas) {
    return atlas.GetGlyphRangesChineseSimplifiedCommon();
}

// The atlas aborts on font data it cannot read, so the data is checked first.
bool IsTrueTypeFont(const std::string& data) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // stb_truetype is not told how long the data is, so anything shorter than the 12-byte font
    // header is turned away before it reads.
    if (data.size() < 12)
        return false;
    // Negative when the data is not a known font. In a font collection the offset is read from the
    // data itself, hence the check against the size.
    const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
    stbtt_fontinfo info;
    return offset >= 0 && static_cast<size_t>(offset) < data.size() &&
           stbtt_InitFont(&info, bytes, offset) != 0;
}

}  // namespace

void DebugGui::ContextDeleter::operator()(ImGuiContext* context) const {
    ImGui::DestroyContext(context);
}

std::string DebugGui::WindowName(int id) {
    // ImGui takes a window's identity from "###" onwards, so "Tools###gui1" and "Log###gui1" are
    // the same window, and "###gui1" alone finds it.
    return "###gui" + std::to_string(id);
}

DebugGui& DebugGui::Attach(Engine& engine, const DebugGuiOptions& options) {
    std::weak_ptr<DebugGui>& held = Guis().Get(engine);
    if (!held.expired())
        throw std::logic_error("the engine has a debug GUI already");
    // If the constructor throws, no hook has been added and the slot is still empty, so Attach can
    // be tried again.
    std::shared_ptr<DebugGui> gui(new DebugGui(engine, options));
    // The engine's hooks own the GUI, so it ends with the engine.
    engine.AddFrameHook(FrameStage::FrameBegin, [gui] { gui->BeginFrame(); });
    engine.AddFrameHook(FrameStage::Gui, [gui] { gui->EndFrame(); });
    held = gui;
    return *gui;
}

DebugGui* DebugGui::Find() {
    return FindEngineService(Guis());
}

DebugGui::DebugGui(Engine& engine, const DebugGuiOptions& options)
    : engine_(engine), context_(ImGui::CreateContext()), fontSize_(options.fontSize) {
    // Creating a context does not replace one that is already current, so the new one is selected
    // explicitly.
    ImGui::SetCurrentContext(context_.get());
    ImGuiIO& io = ImGui::GetIO();
    // Null keeps ImGui from reading or writing a settings file.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    LoadFont(options);
    // Headless: keys are addressed by their own numbers (a host maps its own).
    for (int key = 0; key < ImGuiKey_COUNT; ++key)
        io.KeyMap[key] = key;
}

DebugGui::~DebugGui() {
    // drawing_ is shared by all GUIs; clearing it stops the static functions from reaching a
    // destroyed object.
    if (drawing_ == this)
        drawing_ = nullptr;
    // The host's backends shut down in this context; the context goes last.
    SetHost(nullptr);
}

void DebugGui::SetHost(DebugGuiHost* host) {
    if (host_ == host)
        return;
    // EndHosting works on the current context, which must be this GUI's and not another engine's.
    MakeCurrent();
    if (auto* previous = std::exchange(host_, host))
        previous->EndHosting();
    drawData_ = nullptr;
}

void DebugGui::MakeCurrent() const {
    ImGui::SetCurrentContext(context_.get());
}

void DebugGui::LoadFont(const DebugGuiOptions& options) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (options.fontFile.empty()) {
        ImFontConfig config;
        config.SizePixels = fontSize_;
        atlas.AddFontDefault(&config);
    } else {
        const std::string data = ReadWholeFile(options.fontFile);
        if (!IsTrueTypeFont(data))
            throw DebugGuiError("the font file " + options.fontFile + " is not a TrueType font");
        // The atlas frees the data it is given with its own allocator.
        void* copy = ImGui::MemAlloc(data.size());
        std::memcpy(copy, data.data(), data.size());
        atlas.AddFontFromMemoryTTF(copy, static_cast<int>(data.size()), fontSize_, nullptr,
                                   GlyphRanges(atlas));
    }
    if (!atlas.Build())
        throw DebugGuiError("the debug GUI's font atlas cannot be built");
}

// Only notes the id; BeginFrame applies it. A later request before then replaces this one.
void DebugGui::FocusWindow(int id) {
    focusRequest_ = id;
}

void DebugGui::BeginFrame() {
    ImGui::SetCurrentContext(context_.get());
    ImGuiIO& io = ImGui::GetIO();
    drawData_ = nullptr;
    if (host_)
        host_->NewGuiFrame();
    else
        io.DisplaySize = ImVec2(static_cast<float>(std::max(engine_.screen().width, 1)),
                                static_cast<float>(std::max(engine_.screen().height, 1)));
    // Set after the host's call, so this value wins over one the host wrote. A delta of 0 becomes
    // 0.0001.
    io.DeltaTime =
        std::max(static_cast<float>(engine_.clock().unscaledDeltaTime()), kMinimumDeltaTime);
    ImGui::NewFrame();
    frameOpen_ = true;
    drawing_ = this;
    // The base scope, with id -1, takes what is drawn outside a window, so scope() has an element
    // to return.
    scopes_.assign(1, WindowScope{});
    items_.clear();
    // The swap keeps the previous frame's texts and the clear drops the older ones, so a field
    // left out for one frame is forgotten.
    lastFieldTexts_.swap(fieldTexts_);
    fieldTexts_.clear();
    lastScrolls_.swap(scrolls_);
    scrolls_.clear();
    if (focusRequest_) {
        ImGui::SetWindowFocus(WindowName(*focusRequest_).c_str());
        ImGui::ClearActiveID();
        focusRequest_.reset();
    }
}

void DebugGui::EndFrame() {
    // Happens when the GUI was attached after this frame's FrameBegin stage had passed.
    if (!frameOpen_)
        return;
    ImGui::SetCurrentContext(context_.get());
    frameOpen_ = false;
    drawing_ = nullptr;
    ImGui::Render();
    drawData_ = ImGui::GetDrawData();
    // items_ now holds the older list, which BeginFrame clears.
    lastItems_.swap(items_);
}

DebugGui* DebugGui::Drawing() {
    return drawing_;
}

std::optional<Vector2> DebugGui::LastScroll(unsigned id) const {
    auto it = lastScrolls_.find(id);
    if (it == lastScrolls_.end())
        return std::nullopt;
    return it->second;
}

void DebugGui::KeepScroll(unsigned id, Vector2 position) {
    scrolls_[id] = position;
}

}  // namespace velmor
