/*
 * Drives scene objects, components and a singleton from Lua text and checks what scripts can do
 * with their handles. The fixture binds two classes defined here, so the tests can tie script
 * calls to plain C++ members. Destruction takes two steps in these tests: Destroy marks the end of
 * an object, and the checks for null handles come after the engine has run a frame. Where the
 * cache of handles matters too, an environment tick follows the frame before it is counted again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/singleton.h"
#include "platform/lua/lua_bindings.h"
#include "support/script_surface_fixture.h"

namespace velmor {
namespace {

class Mover : public Component {
  public:
    int Step(int by) { return position += by; }
    int position = 0;
};

class Tracker : public Singleton<Tracker> {
  public:
    int hits = 0;
};

// The engine's classes as scripts see them, and two of the tests' own on top.
class EngineObjects : public test::ScriptSurfaceFixture {
  protected:
    Engine engine;

    void SetUp() override {
        env->Class<Mover>("Mover")
            .Base<Component>()
            .AddableComponent()
            .Method("Step", &Mover::Step)
            .Field("position", &Mover::position)
            .Property("sceneObject", [](Mover& mover) { return mover.sceneObjectPtr(); })
            .StaticMethod("Follow", [](Ref<Mover> target) {
                // The Ref parameter lets the call go ahead with a destroyed target, which gives
                // -1; a live mover that has not stepped gives 0, so the two outcomes differ.
                return target.IsNull() ? -1 : target->position;
            });
        env->Class<Tracker>("Tracker").Base<Component>().Singleton().Field("hits", &Tracker::hits);
    }
};

TEST_F(EngineObjects, ScriptsAddComponentsByClassAndSeeTheirMostDerivedClass) {
    Run(R"(
        hero = SceneObject('hero')
        mover = hero:AddComponent(Mover)
        mover:Step(3)
        same = hero:GetComponent(Mover) == mover
        owner = mover.sceneObject.name
    )");
    // Picks up the script's object from the C++ side, relying on hero being first in the scene's
    // list.
    auto hero = engine.scene().objects().front();
    ASSERT_TRUE(hero->GetComponent<Mover>());
    EXPECT_EQ(hero->GetComponent<Mover>()->position, 3);
    EXPECT_TRUE(Eval<bool>("same"));
    EXPECT_EQ(Eval<std::string>("owner"), "hero");
    EXPECT_EQ(ErrorOf("hero:AddComponent(SceneObject)"),
              "SceneObject is not a component class that scripts can add");
    EXPECT_EQ(ErrorOf("hero:AddComponent({})"),
              "bad argument #1 to 'SceneObject.AddComponent' (class expected, got table)");
}

TEST_F(EngineObjects, DestroyedObjectsAnswerIsNullAndRefuseMemberCalls) {
    Run("hero = SceneObject('hero'); mover = hero:AddComponent(Mover)");
    // One false result covers both spellings of the check, the method and the global function, on
    // the component and on its owner.
    EXPECT_FALSE(Eval<bool>("mover:IsNull() or IsNull(mover) or hero:IsNull()"));
    EXPECT_TRUE(Eval<bool>("IsNull(nil)"));
    EXPECT_EQ(Eval<int>("Mover.Follow(mover)"), 0);

    Run("SceneObject.Destroy(hero)");
    engine.RunFrame();

    EXPECT_TRUE(Eval<bool>("mover:IsNull() and IsNull(mover) and hero:IsNull()"));
    EXPECT_EQ(ErrorOf("mover:Step(1)"), "attempt to use Mover.Step of a destroyed Mover");
    // A bare field read is not a Lua statement, so it needs the return that the method call above
    // does without.
    EXPECT_EQ(ErrorOf("return mover.position"),
              "attempt to use Mover.position of a destroyed Mover");
    EXPECT_EQ(ErrorOf("return hero.name"),
              "attempt to use SceneObject.name of a destroyed SceneObject");
    EXPECT_EQ(Eval<int>("Mover.Follow(mover)"), -1)
        << "a handle parameter reads a destroyed object as null";
    EXPECT_TRUE(Eval<bool>("tostring(mover):find('destroyed') ~= nil"));
}

TEST_F(EngineObjects, HandlesDoNotKeepEngineObjectsAlive) {
    Run("hero = SceneObject('hero'); owner = hero:AddComponent(Mover).sceneObject");
    // A weak pointer, because a shared one held by the test would itself keep the object alive and
    // spoil the expiry check.
    std::weak_ptr<SceneObject> weak = engine.scene().objects().front();
    auto cachedHandles = [&] {
        lua_State* L = env->state();
        lua_rawgeti(L, LUA_REGISTRYINDEX, env->objectCacheRef());
        int count = 0;
        lua_pushnil(L);
        // lua_next needs the previous key on top of the stack, so just the value is popped; at the
        // end it removes the last key itself and leaves the table to the pop below.
        while (lua_next(L, -2))
            ++count, lua_pop(L, 1);
        lua_pop(L, 1);
        return count;
    };
    // One entry for the scene object and one for the Mover: owner is the same object as hero and
    // adds no third.
    EXPECT_EQ(cachedHandles(), 2);
    SceneObject::Destroy(*weak.lock());
    engine.RunFrame();
    EXPECT_TRUE(weak.expired()) << "the script's handles are weak";
    env->Tick();
    EXPECT_EQ(cachedHandles(), 0) << "the tick forgets handles of destroyed objects";
    EXPECT_TRUE(Eval<bool>("hero:IsNull() and owner:IsNull() and hero == owner"));
}

TEST_F(EngineObjects, SingletonsAreReachedThroughInstance) {
    Run("Tracker.Instance.hits = 5; same = Tracker.Instance == Tracker.Instance");
    EXPECT_EQ(Tracker::Instance()->hits, 5);
    EXPECT_TRUE(Eval<bool>("same"));
    EXPECT_EQ(ErrorOf("Tracker.Instance = nil"), "Tracker.Instance is read-only");
}

}  // namespace
}  // namespace velmor
