#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/engine.h"

namespace velmor {

// Process-wide state that belongs to one engine. Each engine gets its own T,
// value-initialised on its first use there, so a new engine (a new test) starts
// clean, and an engine made inside another leaves the outer one's state alone.
// The state of an engine that has ended is let go on the slot's next use, once
// the using engine's state is in place: its destructor may use the slot. A
// reference to an engine's state stays valid while that engine runs.
// Main thread only, like the engine.
//
//   EngineSlot<Cache>& Caches() { static EngineSlot<Cache> slot; return slot; }
//   Cache& cache = Caches().Get();
//
// A service that its engine owns (through a frame hook) keeps a weak_ptr here,
// so it ends with the engine rather than on the slot's next use.
template <class T>
class EngineSlot {
  public:
    // The current engine's state; throws without an engine.
    T& Get() { return Get(Engine::Current()); }

    T& Get(const Engine& engine) {
        T& state = states_[engine.generation()];
        DropEnded();
        return state;
    }

    // The current engine's state if it has been made; null without an engine.
    T* Find() {
        if (!Engine::HasCurrent())
            return nullptr;
        auto it = states_.find(Engine::Current().generation());
        return it == states_.end() ? nullptr : &it->second;
    }

  private:
    using States = std::map<uint64_t, T>;

    // Ended states leave the map before they are destroyed.
    void DropEnded() {
        std::vector<typename States::node_type> ended;
        for (auto it = states_.begin(); it != states_.end();) {
            auto next = std::next(it);
            if (!Engine::IsRunning(it->first))
                ended.push_back(states_.extract(it));
            it = next;
        }
    }

    States states_;
};

// The current engine's service, made on first use by make(engine) and run by
// tick(service, engine) at its frame stage. The engine's hook owns the service,
// so it ends with the engine; the slot only finds it.
template <class T, class Make, class Tick>
T& EngineService(EngineSlot<std::weak_ptr<T>>& slot, FrameStage stage, Make make, Tick tick) {
    Engine& engine = Engine::Current();
    std::weak_ptr<T>& held = slot.Get(engine);
    if (std::shared_ptr<T> service = held.lock())
        return *service;
    std::shared_ptr<T> service = make(engine);
    engine.AddFrameHook(stage, [service, &engine, tick] { tick(*service, engine); });
    held = service;
    return *service;
}

// The current engine's service if it has been made; null otherwise.
template <class T>
T* FindEngineService(EngineSlot<std::weak_ptr<T>>& slot) {
    const std::weak_ptr<T>* held = slot.Find();
    return held ? held->lock().get() : nullptr;
}

}  // namespace velmor
