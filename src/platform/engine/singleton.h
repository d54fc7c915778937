#pragma once

#include <memory>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_slot.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace velmor {

// Base of a component of which the game has exactly one, found or created on
// first use of Instance(). Once destroyed, Instance() keeps returning the
// destroyed component (which behaves as absent) rather than making a new one.
template <class T>
class Singleton : public Component {
  public:
    static T* Instance() {
        if (!Statics().instantiated)
            CreateInstance();
        return Statics().instance.get();
    }

    static void CreateInstance() {
        auto& s = Statics();
        if (s.destroyed)
            return;
        auto found = Engine::Current().scene().template FindComponents<T>();
        if (!found.empty()) {
            if (found.size() > 1) {
                Log::Warning("There is more than one instance of Singleton of type \"" +
                             TypeName() + "\". Keeping the first one. Destroying the others.");
                for (size_t i = 1; i < found.size(); ++i)
                    SceneObject::Destroy(found[i]->sceneObject());
            }
            s.instance = found.front();
            s.instance->sceneObject().SetActive(true);
        } else {
            auto object = SceneObject::Create(TypeName());
            if (!s.instance)
                s.instance = object->template GetOrAddComponent<T>();
        }
        s.instantiated = true;
        s.destroyed = false;
    }

    static bool Instantiated() { return Statics().instantiated; }
    static bool Destroyed() { return Statics().destroyed; }

    // Does nothing: T::Instance()->Touch() makes sure the instance exists.
    void Touch() {}

    // Set on a component placed at design time: it makes itself the instance
    // and survives scene loads.
    bool Persistent = false;

  protected:
    void Awake() override {
        auto& s = Statics();
        if (!s.instance) {
            if (!Persistent)
                return;
            CreateInstance();
            sceneObject().MarkSurviveSceneLoad();
            return;
        }
        if (Persistent)
            sceneObject().MarkSurviveSceneLoad();
        if (s.instance.get() != this)
            SceneObject::Destroy(sceneObject());
    }

    void OnDestroy() override {
        if (State* s = Slot().Find()) {
            s->destroyed = true;
            s->instantiated = false;
        }
    }

  private:
    struct State {
        std::shared_ptr<T> instance;
        bool instantiated = false;
        bool destroyed = false;
    };
    // The statics belong to one engine; a new engine (a new test) starts clean.
    static EngineSlot<State>& Slot() {
        static EngineSlot<State> slot;
        return slot;
    }
    static State& Statics() { return Slot().Get(); }
    static std::string TypeName() { return ShortTypeName(typeid(T)); }
};

}  // namespace velmor
