/*
 * Exercises EngineSlot, which keeps a separate state for each engine. Get creates the current
 * engine's state on first use and then returns the same object, while Find only looks and gives
 * null when there is none. Without an engine, Get throws.
 */
#include "platform/engine/engine_slot.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace velmor {
namespace {

TEST(EngineSlot, EachNewEngineStartsFromAFreshState) {
    EngineSlot<int> slot;
    for (int round = 0; round < 2; ++round) {
        Engine engine;
        EXPECT_EQ(slot.Find(), nullptr) << "round " << round;
        int& state = slot.Get();
        EXPECT_EQ(state, 0) << "round " << round;
        state = 7;
        EXPECT_EQ(&slot.Get(), &state);
        EXPECT_EQ(slot.Find(), &state);
    }
    EXPECT_EQ(slot.Find(), nullptr);
    EXPECT_THROW(slot.Get(), std::logic_error);
}

// A state whose destructor reads the slot, as the UI's old windows may.
struct Leaving {
    // Null unless a test fills it in, so the destructor of the second engine's state does not go
    // back to the slot.
    EngineSlot<Leaving>* slot = nullptr;
    int* seen = nullptr;
    int value = 0;
    ~Leaving() {
        if (slot)
            *seen = slot->Get().value;
    }
};

TEST(EngineSlot, AnEndedEnginesStateGoesOnceTheNextEnginesStateIsInPlace) {
    EngineSlot<Leaving> slot;
    int seenByLeaving = -1;
    {
        Engine first;
        Leaving& state = slot.Get();
        state.slot = &slot;
        state.seen = &seenByLeaving;
        state.value = 1;
    }
    Engine second;
    EXPECT_EQ(seenByLeaving, -1) << "kept until the slot is used under an engine";
    // The new state must be in place before the old one is destroyed: the old destructor calls Get
    // again and has to read the fresh 0, not its own 1.
    Leaving& fresh = slot.Get();
    EXPECT_EQ(seenByLeaving, 0) << "the leaving state saw the second engine's fresh one";
    EXPECT_EQ(fresh.value, 0);
    EXPECT_EQ(&slot.Get(), &fresh);
}

TEST(EngineSlot, AnEngineMadeInsideAnotherLeavesTheOuterStateAlone) {
    EngineSlot<std::shared_ptr<int>> slot;
    Engine outer;
    slot.Get() = std::make_shared<int>(1);
    // A weak pointer watches the inner value without keeping it alive past its engine.
    std::weak_ptr<int> innerState;
    {
        Engine inner;
        EXPECT_EQ(slot.Get(), nullptr);
        slot.Get() = std::make_shared<int>(2);
        innerState = slot.Get();
        ASSERT_NE(slot.Get(outer), nullptr);
        EXPECT_EQ(*slot.Get(outer), 1);
    }
    ASSERT_NE(slot.Get(), nullptr);
    EXPECT_EQ(*slot.Get(), 1);
    EXPECT_TRUE(innerState.expired()) << "the inner engine's state goes once it has ended";
}

}  // namespace
}  // namespace velmor
