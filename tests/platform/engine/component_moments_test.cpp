/*
 * Checks when the engine calls the moments of a component: on adding, activating, reparenting,
 * pausing, destroying and throwing. Recorder writes a line of tag and moment into the shared
 * events list, and the tests compare that list as a whole, so a missing, extra or misplaced call
 * fails. RunFrame is called by hand, and the list is usually cleared before the step under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace velmor {
namespace {

// Kept outside the components so that the entries made by OnDestroy can still be read after the
// component is gone. It outlives a single test, hence the clearing in SetUp.
std::vector<std::string> events;

class Recorder : public Component {
  public:
    std::string tag = "a";
    std::function<void()> onUpdate;

  protected:
    void Awake() override { events.push_back(tag + ":Awake"); }
    void OnEnable() override { events.push_back(tag + ":OnEnable"); }
    void Start() override { events.push_back(tag + ":Start"); }
    void Update() override {
        events.push_back(tag + ":Update");
        // The function is taken out of the member before it runs, so it acts in one frame only and
        // the member is already empty if the action throws or destroys the component.
        if (onUpdate)
            std::exchange(onUpdate, nullptr)();
    }
    void FixedUpdate() override { events.push_back(tag + ":FixedUpdate"); }
    void LateUpdate() override { events.push_back(tag + ":LateUpdate"); }
    void OnDisable() override { events.push_back(tag + ":OnDisable"); }
    void OnDestroy() override { events.push_back(tag + ":OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        events.push_back(tag + (paused ? ":Pause" : ":Resume"));
    }
};

class ComponentMoments : public ::testing::Test {
  protected:
    void SetUp() override { events.clear(); }
    Engine engine;
};

using Events = std::vector<std::string>;

TEST_F(ComponentMoments, FirstFrameRunsStartBeforeUpdateAndFixedStepsFollowGameTime) {
    auto object = SceneObject::Create("o");
    object->AddComponent<Recorder>();
    EXPECT_EQ(events, (Events{"a:Awake", "a:OnEnable"}));

    events.clear();
    engine.RunFrame();  // first frame: no time has passed, so no fixed step
    EXPECT_EQ(events, (Events{"a:Start", "a:Update", "a:LateUpdate"}));

    events.clear();
    engine.RunFrame();  // 1/30 s: one fixed step of 0.02 s
    EXPECT_EQ(events, (Events{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(ComponentMoments, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    auto object = SceneObject::Create("o");
    auto first = object->AddComponent<Recorder>();
    engine.RunFrame();
    // The tag is set after AddComponent has returned, so the new component reports its first two
    // moments as a and the later ones as b.
    first->onUpdate = [] { SceneObject::Create("late")->AddComponent<Recorder>()->tag = "b"; };
    events.clear();
    engine.RunFrame();
    // Awake and OnEnable ran inside AddComponent with the default tag; the new
    // component does not get Update in the frame it was created in.
    EXPECT_EQ(events,
              (Events{"a:FixedUpdate", "a:Update", "a:Awake", "a:OnEnable", "a:LateUpdate"}));
    events.clear();
    engine.RunFrame();
    // Game time is now 2/30 s, about 0.067 s, which holds three steps of 0.02 s. One ran in the
    // frame before, so two follow here; b has not started yet and gets neither.
    EXPECT_EQ(events, (Events{"a:FixedUpdate", "a:FixedUpdate", "b:Start", "a:Update", "b:Update",
                              "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(ComponentMoments, InactiveObjectWakesWhenActivatedAndChildrenFollowTheParent) {
    auto parent = SceneObject::Create("parent");
    auto child = SceneObject::Create("child");
    child->SetParent(parent.get());
    parent->SetActive(false);
    // Under an inactive parent the component is added without waking. Its tag is therefore in
    // place before Awake runs, and the events carry c from the start.
    child->AddComponent<Recorder>()->tag = "c";
    engine.RunFrame();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(events, (Events{"c:Awake", "c:OnEnable"}));
    events.clear();
    parent->SetActive(false);
    // Switching the parent off disables the child's component but does not destroy it.
    EXPECT_EQ(events, (Events{"c:OnDisable"}));
}

TEST_F(ComponentMoments, ReparentingWakesOrDisablesWhenTheActivityChanges) {
    auto active = SceneObject::Create("active");
    auto inactive = SceneObject::Create("inactive");
    inactive->SetActive(false);
    auto child = SceneObject::Create("child");
    child->SetParent(inactive.get());
    child->AddComponent<Recorder>()->tag = "c";
    EXPECT_TRUE(events.empty());

    // Moving to an active parent changes the child's activity, and the moments follow at once,
    // without a frame.
    child->transform().SetParent(&active->transform());
    EXPECT_EQ(events, (Events{"c:Awake", "c:OnEnable"}));
    events.clear();
    child->transform().SetParent(&inactive->transform());
    EXPECT_EQ(events, (Events{"c:OnDisable"}));
    events.clear();
    child->transform().SetParent(nullptr);
    // Without a parent the child's own activity decides, so it is enabled again. Awake is missing
    // because it already ran on the first activation.
    EXPECT_EQ(events, (Events{"c:OnEnable"}));
}

TEST_F(ComponentMoments, DestroyHappensAtTheEndOfTheFrameAndHandlesReportNull) {
    auto object = SceneObject::Create("o");
    auto recorder = object->AddComponent<Recorder>();
    Ref<SceneObject> objectRef(object);
    Ref<Recorder> recorderRef(recorder);
    engine.RunFrame();
    // Destroy is called in the middle of Update, yet the object still gets its LateUpdate;
    // OnDisable and OnDestroy come after that in the same frame.
    recorder->onUpdate = [&] { SceneObject::Destroy(*object); };
    events.clear();
    engine.RunFrame();
    EXPECT_EQ(events,
              (Events{"a:FixedUpdate", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    // The handles report null after the destruction although the locals they were made from are
    // still in scope.
    EXPECT_TRUE(objectRef.IsNull());
    EXPECT_TRUE(recorderRef.IsNull());
    EXPECT_EQ(engine.scene().Find("o"), nullptr);
}

TEST_F(ComponentMoments, PauseAndResumeReachActiveComponents) {
    SceneObject::Create("o")->AddComponent<Recorder>();
    events.clear();
    // No frame runs between the two calls, so the pause must be passed on directly from SetPaused.
    engine.SetPaused(true);
    engine.SetPaused(false);
    EXPECT_EQ(events, (Events{"a:Pause", "a:Resume"}));
}

TEST_F(ComponentMoments, AMomentThatThrowsIsLoggedAndTheFrameGoesOn) {
    std::vector<std::string> errors;
    int handler =
        Log::AddMessageHandler([&](const std::string& text, const std::string&, LogType type) {
            // Other messages may pass through the handler too; the comparison below is about
            // errors alone.
            if (type == LogType::Error)
                errors.push_back(text);
        });
    // An empty sink takes in the expected error line for the length of the test.
    Log::SetSink([](LogType, std::string_view) {});
    auto object = SceneObject::Create("o");
    auto thrower = object->AddComponent<Recorder>();
    auto other = object->AddComponent<Recorder>();
    other->tag = "b";
    // Gets Start out of the way, so that the exception falls into an ordinary frame.
    engine.RunFrame();
    thrower->onUpdate = [] { throw std::runtime_error("boom"); };
    events.clear();
    engine.RunFrame();
    // The handler refers to the local errors list, so it is removed before the test returns.
    Log::RemoveMessageHandler(handler);
    Log::SetSink(nullptr);
    // The message is built from the class name, the moment and the text of the exception.
    EXPECT_EQ(errors, (std::vector<std::string>{"Recorder.Update failed: boom"}));
    // b sits on the same object as the component that threw and must still get its Update in that
    // frame.
    EXPECT_NE(std::find(events.begin(), events.end(), "b:Update"), events.end());
}

}  // namespace
}  // namespace velmor
