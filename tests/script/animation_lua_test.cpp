/*
 * Builds curves, clips, state machines and particle systems in Lua, lets the engine play them, and
 * checks what scripts read back. Each row of the first table gets a fresh engine and Lua state,
 * runs its script on a new object, steps a number of frames and then evaluates one expression to a
 * string. The second table needs no frames: it runs faulty statements against a shared set of
 * objects and compares the error messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.h"
#include "support/script_surface_fixture.h"

namespace velmor::test {

namespace {

// An engine on the virtual clock at 10 frames a second (each frame after the first is
// 0.1 s) and a Lua state with the script surface, for one case.
struct ScriptedScene {
    ScriptedScene() {
        // The rate is set before any frame runs, and the first frame, which is not a 0.1 s step,
        // is used up here. A case can therefore count its own frames as tenths of a second.
        engine.clock().set_targetFrameRate(10);
        engine.RunFrame();
        InstallScriptSurface(*env);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.RunFrame();
    }

    Engine engine;
    // Declared after the engine and so let go before it: what the scripts still hold can be
    // released while the engine exists.
    std::shared_ptr<LuaEnv> env = LuaEnv::Create();
};

// jump plays once for 0.3 s (y from 0 to 3) on the trigger "jump", from any state; then
// idle, at the end of the jump's clip.
const char* const kJumper = R"(
    jump = AnimationClip("jumping")
    jump:SetCurve("", "localPosition.y", AnimationCurve.Linear(0, 0, 0.3, 3))
    idle = AnimationClip("idle")
    idle.wrap = ClipWrap.Loop
    idle:SetCurve("", "localPosition.y", AnimationCurve.Constant(0, 1, 0))
    machine = AnimationStateMachine("hero")
    machine:AddParameter("jump", AnimationParameterType.Trigger)
    machine:AddState("idle", idle)
    machine:AddState("jump", jump)
    up = StateTransition("", "jump")
    up:AddCondition("jump", ConditionTest.IsSet)
    machine:AddTransition(up)
    down = StateTransition("jump", "idle", 0)
    down.exitTime = 1
    machine:AddTransition(down)
    animator = hero:AddComponent(Animator)
    animator.stateMachine = machine
    ends = {}
    animator.onClipEnd = function(name) ends[#ends + 1] = name end
    animator:SetTrigger("jump")
)";

// Each case builds its animation from a script on the object `hero`, runs frames and reads
// the result back in the script.
TEST(AnimationLua, ScriptsBuildAndPlayAnimations) {
    struct Case {
        std::string name;
        // Runs with `hero` already made and leaves its results in globals, because the expression
        // is a separate chunk and could not see locals. In the case of the kept clip, the clip is
        // made without a variable, so after the first collection the animation is its holder;
        // GetClip must then give the script a hold of its own that outlasts RemoveClip and the
        // second collection.
        std::string script;
        // Frames of 0.1 s to run between the script and the expression. 13 frames take the looping
        // clip of 1 s to 1.3 s, so x is 3 after one clip end. Two frames are half of the 0.4 s
        // cross-fade, so x is half way from 0 to 10, at 5. Five frames are half of the JSON clip's
        // second, so the angle is 45 of 90 degrees. The curve case needs no time and has 0.
        int frames;
        // Put after `return`, so it has to be a single expression, and several results are joined
        // into one string. To act between two readings, a case wraps its statements in a function
        // called on the spot: the emitting case counts 4 particles, clears them, then counts 0.
        std::string expression;
        // Compared as text, so the number format matters: joined with `..`, a float such as the
        // curve's value at 0.5 reads 1.0, while the whole number of keys reads 2.
        std::string value;
    };
    // An animator spends its first frame taking the transition, so its clips lag a frame behind.
    // After 2 frames the jump has played 0.1 s of 0.3 s and y is 1; after 5 it has passed its exit
    // time, is back in idle and has reported one clip end. After 3 frames the 0.4 s fade to walk
    // is half done: x is 4 of 8, and idle is still the current state with walk as the next. The
    // particle count is the burst of 5 plus 20 a second for 0.5 s, 15 in all.
    const Case cases[] = {
        {"a curve evaluates its keys",
         R"(curve = AnimationCurve()
            curve:AddKey(0, 0, KeyTangent.Linear)
            curve:AddKey(2, 4, "Linear")
            step = AnimationCurve.Constant(0, 1, 7))",
         0,
         "curve:Evaluate(0.5) .. ' ' .. curve.length .. ' ' .. step:Evaluate(0.5) .. ' ' .. "
         "curve:GetKey(1).value",
         "1.0 2 7.0 4.0"},
        {"an animation plays a clip made by the script",
         R"(clip = AnimationClip("move")
            clip.wrap = ClipWrap.Loop
            clip:SetCurve("", "localPosition.x", AnimationCurve.Linear(0, 0, 1, 10))
            animation = hero:AddComponent(Animation)
            animation:AddClip(clip)
            ends = {}
            animation.onClipEnd = function(name) ends[#ends + 1] = name end)",
         13,
         "string.format('%.3f %s %d %s', hero.transform.localPosition.x, "
         "tostring(animation:IsPlaying('move')), #ends, ends[1])",
         "3.000 true 1 move"},
        {"a clip taken from an animation stays the script's after its removal",
         R"(animation = hero:AddComponent(Animation)
            animation:AddClip(AnimationClip("kept"))
            collectgarbage()
            kept = animation:GetClip("kept")
            animation:RemoveClip("kept")
            collectgarbage())",
         1, "kept.name .. ' ' .. animation:GetClipCount() .. ' ' .. tostring(animation.clip)",
         "kept 0 nil"},
        {"an animation cross-fades",
         R"(function hold(name, x)
                local c = AnimationClip(name)
                c:SetCurve("", "localPosition.x", AnimationCurve.Constant(0, 2, x))
                return c
            end
            animation = hero:AddComponent(Animation)
            animation.playAutomatically = false
            animation:AddClip(hold("left", 0))
            animation:AddClip(hold("right", 10))
            animation:Play("left")
            animation:CrossFade("right", 0.4))",
         2, "string.format('%.3f %d', hero.transform.localPosition.x, animation:GetClipCount())",
         "5.000 2"},
        {"an animator takes a trigger", kJumper, 2,
         "string.format('%s %d %.2f', animator.currentState, #ends, "
         "hero.transform.localPosition.y)",
         "jump 0 1.00"},
        {"and leaves the state at its exit time, raising the clip's end", kJumper, 5,
         "animator.currentState .. ' ' .. table.concat(ends, ',')", "idle jumping"},
        {"an animator fades on a float",
         R"(function hold(name, x)
                local c = AnimationClip(name)
                c.wrap = ClipWrap.Loop
                c:SetCurve("", "localPosition.x", AnimationCurve.Constant(0, 1, x))
                return c
            end
            machine = AnimationStateMachine("walker")
            machine:AddParameter("speed", AnimationParameterType.Float)
            machine:AddState("idle", hold("idle", 0))
            machine:AddState("walk", hold("walk", 8))
            go = StateTransition("idle", "walk", 0.4)
            go:AddCondition("speed", ConditionTest.Greater, 0.1)
            machine:AddTransition(go)
            animator = hero:AddComponent(Animator)
            animator.stateMachine = machine
            animator:SetFloat("speed", 1))",
         3,
         "string.format('%s>%s %s %.1f %.1f', animator.currentState, animator.nextState, "
         "tostring(animator.isInTransition), hero.transform.localPosition.x, "
         "animator:GetFloat('speed'))",
         "idle>walk true 4.0 1.0"},
        {"a particle system counts its particles",
         R"(particles = hero:AddComponent(ParticleSystem)
            settings = particles.settings
            settings.rate = 20
            settings.loop = false
            settings.duration = 1
            settings:AddBurst(0, 5)
            particles.settings = settings)",
         5,
         "particles.particleCount .. ' ' .. tostring(particles.isPlaying) .. ' ' .. "
         "tostring(particles.loop)",
         "15 true false"},
        {"a particle system emits, pauses and clears on call",
         R"(particles = hero:AddComponent(ParticleSystem)
            settings = particles.settings
            settings.playOnAwake = false
            particles.settings = settings
            particles:Emit(4))",
         2,
         "(function() local n = particles.particleCount particles:Clear() "
         "return n .. ' ' .. particles.particleCount .. ' ' .. tostring(particles:IsAlive()) "
         "end)()",
         "4 0 false"},
        {"a description read from JSON",
         R"(assets = AnimationAssets.FromJson([[{
                "clips": [{"name": "spin", "wrap": "loop", "curves": [
                    {"property": "localEulerAngles.z",
                     "keys": [{"time": 0, "value": 0, "tangent": "linear"},
                              {"time": 1, "value": 90, "tangent": "linear"}]}]}],
                "particles": [{"name": "dust", "rate": 30}]
            }]], "spin.json")
            animation = hero:AddComponent(Animation)
            animation:AddClip(assets:GetClip("spin")))",
         5,
         "string.format('%.1f %g %s', hero.transform.localEulerAngles.z, "
         "assets:GetParticleSettings('dust').rate, tostring(assets:GetClip('none')))",
         "45.0 30 nil"},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, since all rows share the same check.
        SCOPED_TRACE(c.name);
        // A new scene for each row, so that no global, clip or running animator is carried over
        // into the next.
        ScriptedScene scene;
        // The object is created in the same chunk, ahead of the row's script, which can then use
        // `hero` from its first statement.
        scene.env->DoString("hero = SceneObject('hero') " + c.script, "case");
        scene.Frames(c.frames);
        EXPECT_EQ(scene.env->DoString("return " + c.expression, "case").at(0).As<std::string>(),
                  c.value);
    }
}

class AnimationLuaErrors : public ScriptSurfaceFixture {
  protected:
    // The components need an engine, but no frame is run on it: the mistakes have to raise at the
    // call and not later, during an update.
    Engine engine;
};

TEST_F(AnimationLuaErrors, MistakesRaiseErrorsThatSayWhat) {
    // Everything is left empty on purpose: the machine has no parameters and no states, and the
    // animation no clips, so the names used in the rows below cannot be found.
    Run(R"(hero = SceneObject('hero')
           animator = hero:AddComponent(Animator)
           machine = AnimationStateMachine("m")
           animator.stateMachine = machine
           animation = hero:AddComponent(Animation))");
    struct Case {
        std::string statement;
        std::string error;
    };
    // The messages name the object and the part at fault, so that a script's author can find it.
    // For a transition with two unknown states, the source state is the one reported; positions in
    // JSON count from 0, so the first clip is clips[0].
    const Case cases[] = {
        {"animator:SetBool('run', true)", "the animator on hero has no bool parameter \"run\""},
        {"animation:Play('walk')", "the animation on hero has no clip \"walk\""},
        {"AnimationClip('c'):SetCurve('', 'size', AnimationCurve())",
         "the clip c cannot animate \"size\": not a property that clips animate"},
        {"machine:AddTransition(StateTransition('a', 'b'))",
         "the transition a -> b: the state machine m has no state \"a\""},
        {"AnimationAssets.FromJson('{\"clips\": [{}]}', 'x.json')",
         "x.json: clips[0]: \"name\" is missing"},
        {"local s = ParticleSettings() s.duration = 0 hero:AddComponent(ParticleSystem).settings = "
         "s",
         "the particle settings need a duration of 1 ms or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        // The whole message is compared and not a part of it, so a change of wording has to be
        // made here as well.
        EXPECT_EQ(ErrorOf(c.statement), c.error);
    }
}

}  // namespace
}  // namespace velmor::test
