#pragma once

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
    // Throws std::out_of_range for a page the controller does not have.
    void set_selectedIndex(int index);
    const std::string& selectedPage() const { return pages_[selected_].name; }
    void set_selectedPage(const std::string& pageName);
    const std::string& selectedCaption() const { return pages_[selected_].caption; }

    // Index of the page with the name, or -1.
    int PageIndex(const std::string& pageName) const;

  private:
    std::string name_;
    std::vector<UiPage> pages_;
    int selected_ = 0;
};

}  // namespace velmor
