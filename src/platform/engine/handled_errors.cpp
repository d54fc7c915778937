/*
 * Hands caught exceptions to the listeners in one process-wide list guarded by a mutex. Report
 * copies the list under the lock and calls the listeners after releasing it, so a listener can add
 * or remove listeners without deadlocking.
 */
#include "platform/engine/handled_errors.h"

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace velmor {

namespace {

struct Listeners {
    std::mutex mutex;
    std::vector<std::pair<int, HandledErrors::Listener>> entries;
    int nextId = 1;
};

Listeners& State() {
    // Created on first use, which makes it available even to code that runs during static
    // initialisation.
    static Listeners listeners;
    return listeners;
}

}  // namespace

int HandledErrors::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.entries.emplace_back(id, std::move(listener));
    return id;
}

void HandledErrors::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.entries, [id](const auto& entry) { return entry.first == id; });
}

void HandledErrors::Report(std::string where, const std::exception& error) {
    // Because of this copy, a listener removed while a report is under way may still receive that
    // report.
    std::vector<Listener> listeners;
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (s.entries.empty())
            return;
        for (const auto& entry : s.entries)
            listeners.push_back(entry.second);
    }
    HandledError caught{std::move(where), error.what(), {}, false};
    // Only a TracedError carries a script traceback; other exceptions keep the empty one.
    if (const auto* traced = dynamic_cast<const TracedError*>(&error)) {
        caught.traceback = traced->trace();
        caught.scriptError = true;
    }
    for (const auto& listener : listeners) {
        // A listener's own failure must not turn one caught error into another.
        try {
            listener(caught);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "error: a caught-error listener failed: %s\n", e.what());
        }
    }
}

}  // namespace velmor
