/*
 * Keeps exactly one page of a non-empty list selected. The constructor and the selection by name
 * both end in set_selectedIndex, so the range check and the count of showings apply to them too.
 */
#include "platform/ui/ui_controller.h"

#include <stdexcept>

namespace velmor {

UiController::UiController(std::string name, std::vector<UiPage> pages, int selected)
    : name_(std::move(name)), pages_(std::move(pages)) {
    if (pages_.empty())
        throw std::invalid_argument("controller " + name_ + " has no pages");
    // Uses the setter, so a bad initial index throws here, and a new controller starts with
    // showings() at 1.
    set_selectedIndex(selected);
}

void UiController::set_selectedIndex(int index) {
    // Checked before anything changes: a throw leaves the old selection and count in place.
    CheckPage(index);
    selected_ = index;
    ++showings_;
}

void UiController::set_selectedPage(const std::string& pageName) {
    int index = PageIndex(pageName);
    if (index < 0)
        throw std::out_of_range("controller " + name_ + " has no page " + pageName);
    set_selectedIndex(index);
}

void UiController::SetCaption(int index, std::string caption) {
    CheckPage(index);
    pages_[index].caption = std::move(caption);
}

void UiController::CheckPage(int index) const {
    if (index < 0 || index >= pageCount())
        throw std::out_of_range("controller " + name_ + " has no page " + std::to_string(index));
}

int UiController::PageIndex(const std::string& pageName) const {
    for (int i = 0; i < pageCount(); ++i)
        if (pages_[i].name == pageName)
            return i;
    return -1;
}

}  // namespace velmor
