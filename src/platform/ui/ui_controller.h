#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace velmor {

// One page of a controller: its name and the caption a view shows while it is selected.
struct UiPage {
    std::string name;
    std::string caption;
};

// A set of pages of which one is selected; children bound to the controller
// show only on their pages.
class UiController : public Object {
  public:
    UiController(std::string name, std::vector<UiPage> pages, int selected = 0);

    const std::string& name() const { return name_; }
    const std::vector<UiPage>& pages() const { return pages_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }

    int selectedIndex() const { return selected_; }
    // Throws std::out_of_range for a page the controller does not have. Every
    // selection is a new showing of the page, also of the page already selected.
    void set_selectedIndex(int index);
    const std::string& selectedPage() const { return pages_[selected_].name; }
    void set_selectedPage(const std::string& pageName);
    const std::string& selectedCaption() const { return pages_[selected_].caption; }
    // Counts the selections, so that a view tells a page shown again from one still shown.
    uint64_t showings() const { return showings_; }

    // Replaces the caption of a page (a step names what happened); throws
    // std::out_of_range for a page the controller does not have.
    void SetCaption(int index, std::string caption);

    // Index of the page with the name, or -1.
    int PageIndex(const std::string& pageName) const;

  private:
    void CheckPage(int index) const;

    std::string name_;
    std::vector<UiPage> pages_;
    int selected_ = 0;
    uint64_t showings_ = 0;
};

}  // namespace velmor
