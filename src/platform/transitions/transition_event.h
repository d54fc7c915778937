#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmor {

// A global event of the transitions runner. Handlers run in the order they were
// added; one that throws is logged and the others still run.
class TransitionEvent {
  public:
    using Handler = std::function<void()>;

    explicit TransitionEvent(std::string name) : name_(std::move(name)) {}

    // Returns the handler's id, for Remove.
    int Add(Handler handler);
    void Remove(int id);
    size_t handlerCount() const { return handlers_.size(); }

    // Runs the handlers present when it is raised; one removed meanwhile is skipped.
    void Raise();

  private:
    struct Entry {
        int id;
        Handler handler;
    };
    bool Has(int id) const;

    std::string name_;
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace velmor
