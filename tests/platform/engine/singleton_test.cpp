/*
 * Checks how a Singleton type finds, creates and gives up its one component. Instance returns the
 * existing component or makes an object named after the type, and it warns about and destroys
 * duplicates. Each test makes its own engine, and the flags that one test leaves set must not
 * carry over into the next.
 */
#include "platform/engine/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace velmor {
namespace {

class Pump : public Singleton<Pump> {};

struct CapturedLog {
    std::vector<std::string> warnings;
    int handler;
    CapturedLog() {
        // An empty sink keeps the expected warnings out of the test's output; the message handler
        // still receives them.
        Log::SetSink([](LogType, std::string_view) {});
        handler =
            Log::AddMessageHandler([this](const std::string& text, const std::string&, LogType t) {
                if (t == LogType::Warning)
                    warnings.push_back(text);
            });
    }
    // The handler captures this, so it has to be removed before warnings is destroyed.
    ~CapturedLog() {
        Log::RemoveMessageHandler(handler);
        Log::SetSink(nullptr);
    }
};

TEST(Singleton, InstanceCreatesAnObjectNamedAfterTheType) {
    Engine engine;
    Pump* pump = Pump::Instance();
    ASSERT_NE(pump, nullptr);
    EXPECT_EQ(pump->sceneObject().name(), "Pump");
    EXPECT_TRUE(Pump::Instantiated());
    EXPECT_EQ(Pump::Instance(), pump);
    EXPECT_EQ(engine.scene().objects().size(), 1u);
}

TEST(Singleton, DuplicatesAreDestroyedWithAWarningAndTheFirstIsActivated) {
    Engine engine;
    CapturedLog log;
    auto first = SceneObject::Create("first");
    auto firstPump = first->AddComponent<Pump>();
    auto second = SceneObject::Create("second");
    second->AddComponent<Pump>();
    EXPECT_EQ(Pump::Instance(), firstPump.get());
    EXPECT_EQ(log.warnings, (std::vector<std::string>{
                                "There is more than one instance of Singleton of type \"Pump\". "
                                "Keeping the first one. Destroying the others."}));
    // Destruction takes effect in the frame, not at the call that found the duplicate.
    engine.RunFrame();
    EXPECT_TRUE(second->destroyed());
    // The duplicate's destruction flags the type, but the survivor is still returned.
    EXPECT_TRUE(Pump::Destroyed());
    EXPECT_EQ(Pump::Instance(), firstPump.get());
}

TEST(Singleton, AfterDestructionInstanceReturnsTheDestroyedComponent) {
    Engine engine;
    Pump* pump = Pump::Instance();
    SceneObject::Destroy(pump->sceneObject());
    engine.RunFrame();
    EXPECT_TRUE(Pump::Destroyed());
    EXPECT_FALSE(Pump::Instantiated());
    // Once destroyed, the singleton is not created anew: the caller gets the old pointer, which
    // can still be asked whether it is destroyed. The empty scene confirms that no new object was
    // made.
    EXPECT_EQ(Pump::Instance(), pump);
    EXPECT_TRUE(pump->destroyed());
    EXPECT_EQ(engine.scene().objects().size(), 0u);
}

TEST(Singleton, APersistentComponentMakesItselfTheInstanceAndSurvivesReload) {
    Engine engine;
    auto object = SceneObject::Create("placed");
    // The object is inactive while Persistent is set, so the component first becomes active with
    // the flag already true.
    object->SetActive(false);
    auto pump = object->AddComponent<Pump>();
    pump->Persistent = true;
    object->SetActive(true);
    // Checked before the first call of Instance, which could otherwise have done the registering
    // itself.
    EXPECT_TRUE(Pump::Instantiated());
    EXPECT_EQ(Pump::Instance(), pump.get());
    engine.scene().Reload();
    EXPECT_FALSE(object->destroyed());
}

}  // namespace
}  // namespace velmor
