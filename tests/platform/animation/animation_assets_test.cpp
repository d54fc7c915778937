/*
 * Checks how a JSON description becomes clips, state machines and particle settings, and what is
 * reported when it cannot be read. One test loads a description from disk and compares both
 * written values and the defaults that fill the gaps. Another takes the example out of the
 * documentation, so the text and the reader cannot drift apart unnoticed. The last pairs faulty
 * descriptions with the message each must give, passing the text straight to FromJson along with
 * the name that the messages use.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/animation/animation_assets.h"
#include "support/temp_dir.h"

namespace velmor {
namespace {

// Left-out fields bring defaults into play: blink has no wrap, the idle curve no path, its first
// key no tangent, the first transition no from, and smoke nothing but a name. The test below looks
// transitions up by index, so their order here matters.
const char* const kHero = R"({
  "clips": [
    {"name": "idle", "wrap": "loop", "curves": [
      {"property": "localPosition.y", "keys": [
        {"time": 0, "value": 0}, {"time": 1, "value": 0.5, "tangent": "linear"},
        {"time": 2, "value": 0, "tangent": "linear"}]}]},
    {"name": "blink", "curves": [
      {"path": "face/eyes", "property": "color.a", "keys": [
        {"time": 0, "value": 1, "tangent": "constant"}, {"time": 0.1, "value": 0}]}]}
  ],
  "stateMachines": [
    {"name": "hero",
     "parameters": [{"name": "speed", "type": "float", "default": 0.25}, {"name": "hit", "type": "trigger"}],
     "states": [{"name": "rest", "clip": "idle"}, {"name": "flinch", "clip": "blink", "speed": 2}],
     "defaultState": "rest",
     "transitions": [
       {"to": "flinch", "duration": 0.1, "conditions": [{"parameter": "hit"}]},
       {"from": "flinch", "to": "rest", "exitTime": 1},
       {"from": "rest", "to": "flinch", "conditions": [{"parameter": "speed", "test": "greater", "threshold": 2}]}]}
  ],
  "particles": [
    {"name": "sparks", "duration": 0.5, "loop": false, "lifetime": 0.25, "speed": 3, "size": 0.1,
     "color": [1, 0.5, 0], "rate": 40, "bursts": [{"time": 0, "count": 12}], "maxParticles": 64,
     "gravity": 9.5, "playOnAwake": false},
    {"name": "smoke"}
  ]
})";

TEST(AnimationAssets, ReadsClipsStateMachinesAndParticleSettings) {
    test::TempDir dir;
    std::ofstream(dir / "hero.json") << kHero;
    auto assets = AnimationAssets::Load(dir / "hero.json");

    auto idle = assets->GetClip("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->wrap, ClipWrap::Loop);
    // The length is the time of the last key, 2 here.
    EXPECT_EQ(idle->length(), 2);
    ASSERT_EQ(idle->curves().size(), 1u);
    EXPECT_EQ(idle->curves()[0].path, "");
    EXPECT_EQ(idle->curves()[0].property, AnimatedProperty::LocalPositionY);
    // The keys at 1 and 2 are both linear, so 1.5 lies halfway between 0.5 and 0, which is 0.25.
    // The first key's default tangent plays no part in this segment.
    EXPECT_FLOAT_EQ(idle->curves()[0].curve.Evaluate(1.5f), 0.25f);
    auto blink = assets->GetClip("blink");
    // A clip without a wrap plays once.
    EXPECT_EQ(blink->wrap, ClipWrap::Once);
    EXPECT_EQ(blink->curves()[0].path, "face/eyes");
    // The constant key at 0 holds its value 1 until the next key at 0.1, so a time halfway between
    // them has not begun to fade.
    EXPECT_EQ(blink->curves()[0].curve.Evaluate(0.05f), 1);
    // An unknown name gives null, not an exception.
    EXPECT_EQ(assets->GetClip("run"), nullptr);

    auto hero = assets->GetStateMachine("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->defaultState(), "rest");
    // Compares pointers: the state refers to the very clip that GetClip returns, not to one of its
    // own.
    EXPECT_EQ(hero->FindState("rest")->clip, idle);
    EXPECT_EQ(hero->FindState("flinch")->speed, 2);
    EXPECT_EQ(hero->FindParameter("speed")->defaultValue, 0.25f);
    EXPECT_EQ(hero->FindParameter("hit")->type, AnimationParameterType::Trigger);
    ASSERT_EQ(hero->transitions().size(), 3u);
    const StateTransition& any = hero->transitions()[0];
    // An empty from stands for any state, which is what a transition without the field gets.
    EXPECT_EQ(any.from, "");
    EXPECT_EQ(any.duration, 0.1f);
    // A condition that names no test asks only whether its parameter is set.
    EXPECT_EQ(any.conditions[0].test, ConditionTest::IsSet);
    EXPECT_EQ(hero->transitions()[1].exitTime, 1.0f);
    EXPECT_EQ(hero->transitions()[2].conditions[0].test, ConditionTest::Greater);
    EXPECT_EQ(hero->transitions()[2].conditions[0].threshold, 2);

    auto sparks = assets->GetParticleSettings("sparks");
    ASSERT_TRUE(sparks.has_value());
    EXPECT_EQ(sparks->duration, 0.5f);
    EXPECT_FALSE(sparks->loop);
    EXPECT_FALSE(sparks->playOnAwake);
    EXPECT_EQ(sparks->lifetime, 0.25f);
    EXPECT_EQ(sparks->speed, 3);
    EXPECT_EQ(sparks->size, 0.1f);
    // The description lists three numbers, so alpha falls back to 1.
    EXPECT_EQ(sparks->color, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(sparks->rate, 40);
    ASSERT_EQ(sparks->bursts.size(), 1u);
    EXPECT_EQ(sparks->bursts[0].count, 12);
    EXPECT_EQ(sparks->maxParticles, 64);
    EXPECT_EQ(sparks->gravity, 9.5f);
    auto smoke = assets->GetParticleSettings("smoke");
    // Compared with a fresh ParticleSettings, not a number, so the check follows the default if
    // that changes.
    EXPECT_EQ(smoke->rate, ParticleSettings().rate);
    // Settings come in an optional, so an unknown name is an empty one here, where clips give
    // null.
    EXPECT_FALSE(assets->GetParticleSettings("fog").has_value());
}

// The example of docs/animation.md reads as it says.
TEST(AnimationAssets, TheDocumentedExampleReads) {
    // VELMOR_SOURCE_DIR has to be defined as a string literal, since it is joined to the path by
    // literal concatenation.
    std::ifstream doc(VELMOR_SOURCE_DIR "/docs/animation.md");
    std::string text((std::istreambuf_iterator<char>(doc)), std::istreambuf_iterator<char>());
    // Takes the first JSON block of the document, so an example placed ahead of it would be read
    // instead.
    const auto start = text.find("```json\n");
    ASSERT_NE(start, std::string::npos);
    const auto end = text.find("\n```", start);
    // The opening fence is 8 characters long: three backquotes, the word json and a line break.
    // The text therefore starts at start + 8, and the same 8 come off the length.
    auto assets =
        AnimationAssets::FromJson(text.substr(start + 8, end - start - 8), "animation.md");
    // These counts describe the documented example and have to be changed along with it.
    EXPECT_EQ(assets->clips().size(), 2u);
    EXPECT_EQ(assets->GetStateMachine("hero")->transitions().size(), 3u);
    EXPECT_EQ(assets->GetParticleSettings("sparks")->bursts.at(0).count, 20);
}

TEST(AnimationAssets, ADescriptionThatDoesNotReadNamesThePlace) {
    struct Case {
        std::string text;
        std::string error;
    };
    // A message starts with the name given to FromJson, then leads to the place with indexes
    // counted from 0: clips[0].curves[0].keys[0] is the first key of the first curve of the first
    // clip. Messages are compared whole, so a change of wording in the reader has to be repeated
    // here. Names are checked too, as the second clip called a shows, and so are references, as
    // the state with the unknown clip shows.
    const Case cases[] = {
        {"[1]", "hero.json: expected an object"},
        {R"({"clips": {}})", "hero.json: \"clips\" must be a list"},
        {R"({"clips": [{}]})", "hero.json: clips[0]: \"name\" is missing"},
        {R"({"clips": [{"name": "a", "wrap": "bounce"}]})",
         "hero.json: clips[0]: \"wrap\" must be one of once, loop, pingPong (not \"bounce\")"},
        {R"({"clips": [{"name": "a", "curves": [{"property": "size", "keys": []}]}]})",
         "hero.json: clips[0].curves[0]: \"property\" names nothing that clips animate (\"size\")"},
        {R"({"clips": [{"name": "a", "curves": [{"property": "color.r", "keys": [{"time": "0"}]}]}]})",
         "hero.json: clips[0].curves[0].keys[0]: \"time\" must be a number"},
        {R"({"clips": [{"name": "a"}, {"name": "a"}]})",
         "hero.json: clips[1]: the name \"a\" is used twice"},
        {R"({"stateMachines": [{"name": "m", "states": [{"name": "s", "clip": "none"}]}]})",
         "hero.json: stateMachines[0].states[0]: the description has no clip \"none\""},
        {R"({"clips": [{"name": "a"}], "stateMachines": [{"name": "m",
             "states": [{"name": "s", "clip": "a"}], "transitions": [{"to": "s"}]}]})",
         "hero.json: stateMachines[0].transitions[0]: the transition from any state -> s needs a "
         "condition or an exit time"},
        {R"({"stateMachines": [{"name": "m", "parameters": [{"name": "p", "type": "text"}]}]})",
         "hero.json: stateMachines[0].parameters[0]: \"type\" must be one of float, int, bool, "
         "trigger (not \"text\")"},
        {R"({"particles": [{"name": "p", "color": [1, 0]}]})",
         "hero.json: particles[0]: \"color\" must be a list of 3 or 4 numbers (red, green, blue, "
         "alpha)"},
        {R"({"particles": [{"name": "p", "maxParticles": 2.5}]})",
         "hero.json: particles[0]: \"maxParticles\" must be a whole number"},
        {R"({"particles": [{"name": "p", "duration": 0}]})",
         "hero.json: particles[0]: the particle settings p need a duration of 1 ms or more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            AnimationAssets::FromJson(c.text, "hero.json");
            // Reached only if nothing was thrown. ADD_FAILURE does not leave the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const AnimationFormatError& e) {
            // One side is a std::string, so this compares the text and not two pointers.
            EXPECT_EQ(e.what(), c.error);
        }
    }
    try {
        AnimationAssets::FromJson("{", "hero.json");
        ADD_FAILURE() << "read";
    } catch (const AnimationFormatError& e) {
        // What follows the prefix is not fixed here, so only the start is compared: rfind from
        // position 0 can match nowhere but at the beginning.
        EXPECT_EQ(std::string(e.what()).rfind("hero.json is not valid JSON: ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace velmor
