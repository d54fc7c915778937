#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace velmor {

class SceneObject;
class Transform;

// A behaviour attached to a scene object. The engine calls its moments:
// Awake when created on an active object (or when the object is first
// activated), OnEnable/OnDisable, Start before its first frame, then Update,
// FixedUpdate, LateUpdate and OnGUI while active and enabled, OnApplicationPause
// on pause and resume, and OnDestroy at the end of the frame it is destroyed in.
class Component : public Object {
  public:
    // The object this component is on; only valid until the component is destroyed.
    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    // The owning object, or null once this component is destroyed.
    std::shared_ptr<SceneObject> sceneObjectPtr() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the routine until its first wait; the engine resumes it from then on.
    // Routines end when the component is destroyed or disabled. The number names the
    // routine for StopRoutine; numbers are not reused.
    int64_t StartRoutine(Routine routine);
    // Ends the routine (also from inside a routine); an ended or unknown one is left alone.
    void StopRoutine(int64_t id);
    void StopAllRoutines() { routines_.clear(); }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;

    // The engine's entry points: each runs one moment and logs what it throws.
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunDestroy();
    void ResumeRoutines();
    void PutBack(int64_t id, Routine routine);
    bool HasRoutines() const { return !routines_.empty(); }

    struct RunningRoutine {
        int64_t id;
        Routine routine;  // empty while it runs
    };

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    std::vector<RunningRoutine> routines_;
    int64_t nextRoutineId_ = 1;
};

// Runs one moment of an object; an exception ends the moment and is logged.
void LogMomentFailure(const Object& target, const char* moment, const std::exception& error);
template <class F>
void RunMoment(const char* moment, const Object& target, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogMomentFailure(target, moment, e);
    }
}

}  // namespace velmor
