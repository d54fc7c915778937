/*
 * Carries a component through its moments and runs its routines. Flags are set before the virtual
 * call, so a moment that throws is logged and not tried again by the same step. A routine is moved
 * out of routines_ while it runs, leaving its entry behind, so it can start, stop or clear
 * routines itself; PutBack then looks the entry up by id.
 */
#include "platform/engine/component.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/handled_errors.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/traced_error.h"

namespace velmor {

void LogMomentFailure(const Object& target, const char* moment, const std::exception& error) {
    std::string where = target.typeName() + "." + moment;
    LogFailure(where + " failed: " + error.what(), error);
    HandledErrors::Report(std::move(where), error);
}

Transform& Component::transform() const {
    return owner_->transform();
}

std::shared_ptr<SceneObject> Component::sceneObjectPtr() const {
    if (!owner_)
        return nullptr;
    return std::static_pointer_cast<SceneObject>(owner_->shared_from_this());
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed() && owner_ && owner_->activeInHierarchy();
}

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // The new value is kept even when no moment runs; OnEnable and OnDisable are only for a
    // component already awake on an active object.
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_)
        return;
    if (enabled)
        RunEnable();
    else
        RunDisable();
}

int64_t Component::StartRoutine(Routine routine) {
    const int64_t id = nextRoutineId_++;
    // The empty entry goes in before the first step, so that a StopAllRoutines or a disable during
    // that step removes it and PutBack drops the routine instead of keeping it.
    routines_.push_back({id, Routine()});
    RunMoment("routine", *this, [&] { routine.Resume(); });
    PutBack(id, std::move(routine));
    return id;
}

void Component::StopRoutine(int64_t id) {
    std::erase_if(routines_, [id](const RunningRoutine& r) { return r.id == id; });
}

// A routine that ran is put back in its slot, unless it ended or was stopped meanwhile.
void Component::PutBack(int64_t id, Routine routine) {
    auto slot = std::find_if(routines_.begin(), routines_.end(),
                             [id](const RunningRoutine& r) { return r.id == id; });
    if (slot == routines_.end())
        return;
    if (routine.done())
        routines_.erase(slot);
    else
        slot->routine = std::move(routine);
}

void Component::RunAwake() {
    if (awoken_)
        return;
    awoken_ = true;
    RunMoment("Awake", *this, [this] { Awake(); });
}

void Component::RunEnable() {
    if (enableNotified_ || destroyed())
        return;
    enableNotified_ = true;
    RunMoment("OnEnable", *this, [this] { OnEnable(); });
}

void Component::RunDisable() {
    // OnDisable only answers an earlier OnEnable, so disabling twice, or before ever being
    // enabled, does nothing.
    if (!enableNotified_)
        return;
    enableNotified_ = false;
    routines_.clear();
    RunMoment("OnDisable", *this, [this] { OnDisable(); });
}

void Component::RunStart() {
    // Set first, so a Start that throws is not repeated and the component still gets its updates.
    started_ = true;
    RunMoment("Start", *this, [this] { Start(); });
}

void Component::RunDestroy() {
    if (destroyed())
        return;
    RunDisable();
    // Needed after RunDisable, which returns early if OnEnable never ran and otherwise clears the
    // list before OnDisable, which may start a routine.
    routines_.clear();
    if (awoken_)
        RunMoment("OnDestroy", *this, [this] { OnDestroy(); });
    // Comes after OnDisable and OnDestroy so that both can still reach the owner.
    markDestroyed();
    owner_ = nullptr;
}

void Component::ResumeRoutines() {
    const Clock& clock = Engine::Current().clock();
    // By id over a list that the routines change: they start, stop and end routines.
    std::vector<int64_t> due;
    for (const auto& r : routines_)
        if (r.routine.due(clock.frameCount(), clock.time()))
            due.push_back(r.id);
    for (int64_t id : due) {
        // An earlier routine may have disabled or destroyed the component; the remaining ones must
        // not run then.
        if (!isActiveAndEnabled())
            return;
        auto slot = std::find_if(routines_.begin(), routines_.end(),
                                 [id](const RunningRoutine& r) { return r.id == id; });
        if (slot == routines_.end())
            continue;
        Routine running = std::move(slot->routine);
        RunMoment("routine", *this, [&] { running.Resume(); });
        PutBack(id, std::move(running));
    }
}

}  // namespace velmor
