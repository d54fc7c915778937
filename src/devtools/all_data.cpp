/*
 * Builds a new battle event by giving each slot its own Data, with numbered entries in three of
 * its records and defaults elsewhere.
 */
#include "devtools/all_data.h"

#include "platform/engine/screen.h"

namespace velmor {

namespace {

constexpr int kEquipCount = 10;
constexpr int kBloodCount = 8;
constexpr int kSignCount = 10;

template <class T>
void FillEntries(Config<T>& record, int count) {
    // Subtracting half of 540 and 360 centres the window on the screen as it is now.
    record.SetWindow(Screen::Width() / 2 - 270, Screen::Height() / 2 - 180, 540, 360);
    for (int pos = 0; pos < count; ++pos) {
        T entry;
        entry.pos = pos;
        record.list.push_back(std::move(entry));
    }
}

}  // namespace

AllData AllData::NewEvent() {
    AllData event;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Data data;
        FillEntries(data.equip, kEquipCount);
        FillEntries(data.blood, kBloodCount);
        FillEntries(data.sign, kSignCount);
        event.teams.push_back(std::move(data));
    }
    return event;
}

}  // namespace velmor
