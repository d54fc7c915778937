/*
 * Saves frames as PNG files and tells when a new picture is due. The controllers of the UI on show
 * are read into two strings, one of page names for file names and one of names, pages and captions
 * to compare with the last. Changed compares and remembers in one step, so a second call gives
 * false until the UI changes again. A picture is encoded wholly in memory before its file is
 * replaced.
 */
#include "platform/render/screenshot_writer.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>
#include <vector>

#include "platform/base/replace_file.h"
#include "platform/ui/ui_component.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_window.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace velmor {

namespace {

// Page names made safe for a file name.
std::string FileSafe(const std::string& name) {
    std::string safe;
    // The unsigned type keeps isalnum within its allowed range. Bytes from 0x80 up pass, so UTF-8
    // names survive, while "a b/c" becomes "a_b_c".
    for (unsigned char c : name)
        safe.push_back(std::isalnum(c) || c == '_' || c == '-' || c >= 0x80 ? char(c) : '_');
    return safe;
}

// What the pages and captions of the shown UI are; names and captions are kept apart.
struct Shown {
    std::string pages;
    std::string signature;

    void Add(const UiComponent& component) {
        if (!component.shown())
            return;
        for (const auto& controller : component.controllers()) {
            pages += (pages.empty() ? "" : "+") + FileSafe(controller->selectedPage());
            signature += controller->name() + "=" + controller->selectedPage() + "|" +
                         controller->selectedCaption() + "\n";
        }
    }
};

Shown Collect() {
    Shown shown;
    for (const auto& panel : UiRoot::Current().panels())
        if (panel->isActiveAndEnabled() && panel->ui())
            shown.Add(*panel->ui());
    for (const auto& window : UiRoot::Current().windows())
        shown.Add(*window);
    return shown;
}

}  // namespace

ScreenshotWriter::ScreenshotWriter(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

std::string ScreenshotWriter::ShownPages() {
    return Collect().pages;
}

bool ScreenshotWriter::Changed() {
    Shown shown = Collect();
    // The first call returns true even when no UI is shown and both signatures are empty.
    if (!first_ && shown.signature == lastSignature_)
        return false;
    first_ = false;
    lastSignature_ = std::move(shown.signature);
    lastPages_ = std::move(shown.pages);
    return true;
}

std::filesystem::path ScreenshotWriter::Write(const Texture& picture, int64_t frame,
                                              const std::string& label) {
    // Frame 42 with an empty label gives "000042-screen.png".
    auto file = folder_ / fmt::format("{:06}-{}.png", frame, label.empty() ? "screen" : label);
    WritePng(picture, file);
    return file;
}

void WritePng(const Texture& picture, const std::filesystem::path& file) {
    std::string encoded;
    // The encoder hands over its output in pieces; the lambda captures nothing so that it converts
    // to a plain function pointer, and reaches the string through context.
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                   static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &encoded, picture.width(), picture.height(), 4,
                                picture.pixels().data(), picture.width() * 4))
        throw std::runtime_error("cannot encode the picture " + file.string());
    ReplaceFile(file, encoded, {});
}

}  // namespace velmor
