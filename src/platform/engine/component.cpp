#include "platform/engine/component.h"

#include <exception>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace velmor {

void LogMomentFailure(const Object& target, const char* moment, const std::exception& error) {
    Log::Error(target.typeName() + "." + moment + " failed: " + error.what());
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
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_)
        return;
    if (enabled)
        RunEnable();
    else
        RunDisable();
}

void Component::StartRoutine(Routine routine) {
    RunMoment("routine", *this, [&] { routine.Resume(); });
    if (!routine.done())
        routines_.push_back(std::move(routine));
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
    if (!enableNotified_)
        return;
    enableNotified_ = false;
    routines_.clear();
    RunMoment("OnDisable", *this, [this] { OnDisable(); });
}

void Component::RunStart() {
    started_ = true;
    RunMoment("Start", *this, [this] { Start(); });
}

void Component::RunDestroy() {
    if (destroyed())
        return;
    RunDisable();
    routines_.clear();
    if (awoken_)
        RunMoment("OnDestroy", *this, [this] { OnDestroy(); });
    markDestroyed();
    owner_ = nullptr;
}

void Component::ResumeRoutines() {
    const Clock& clock = Engine::Current().clock();
    // Index walk: a routine may start another one while it runs.
    for (size_t i = 0; i < routines_.size();) {
        if (routines_[i].due(clock.frameCount(), clock.time())) {
            Routine running = std::move(routines_[i]);
            RunMoment("routine", *this, [&] { running.Resume(); });
            if (!isActiveAndEnabled() || i >= routines_.size())
                return;
            if (running.done()) {
                routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            routines_[i] = std::move(running);
        } else if (routines_[i].done()) {
            routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

}  // namespace velmor
