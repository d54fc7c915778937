#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/engine/engine.h"

namespace velmor {

// The one SDK object of kind Sdk for the running engine: installed, or made on
// first use. Like the other per-engine statics it starts clean with each engine.
template <class Sdk>
class EngineSdkSlot {
  public:
    template <class Make>
    static std::shared_ptr<Sdk> Get(Make make) {
        auto& s = State();
        const uint64_t generation = Engine::Current().generation();
        if (s.generation != generation || !s.sdk) {
            s.sdk = make();
            s.generation = generation;
        }
        return s.sdk;
    }

    static void Set(std::shared_ptr<Sdk> sdk) {
        auto& s = State();
        s.sdk = std::move(sdk);
        s.generation = Engine::Current().generation();
    }

  private:
    struct Slot {
        std::shared_ptr<Sdk> sdk;
        uint64_t generation = 0;
    };
    static Slot& State() {
        static Slot slot;
        return slot;
    }
};

}  // namespace velmor
