/*
 * Turns a JSON description into named clips, state machines and particle settings. FromJson parses
 * the text and walks it through Node objects, which check value types and know their place, so
 * that an error can name the file and the position. Clips are read first because the states of a
 * machine look them up by name. The first error throws, so a caller gets the complete assets or
 * none. Afterwards the getters look names up in the three maps and answer null or nullopt for one
 * that is not there.
 */
#include "platform/animation/animation_assets.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "platform/base/read_whole_file.h"

namespace velmor {

namespace {

using Json = nlohmann::json;

// One JSON object of the description and where it is, for errors:
// "hero.json: clips[0].curves[1]: \"property\" must be a text".
class Node {
  public:
    Node(const Json& json, std::string where, std::string at)
        : json_(json), where_(std::move(where)), at_(std::move(at)) {
        // Checked here once, so the lookups by key below can rely on having an object. For the
        // root, `at` is empty and the message is just "hero.json: expected an object".
        if (!json_.is_object())
            Fail("expected an object");
    }

    [[noreturn]] void Fail(const std::string& why) const {
        throw AnimationFormatError(where_ + ": " + (at_.empty() ? "" : at_ + ": ") + why);
    }

    bool Has(const char* key) const { return json_.contains(key); }

    // The fallback also decides whether the key is required: without one, Find throws on a missing
    // key, so a null pointer here means that `otherwise` has a value. An explicit JSON null counts
    // as present and fails the type check.
    float Number(const char* key, std::optional<float> otherwise = std::nullopt) const {
        const Json* value = Find(key, otherwise.has_value());
        if (!value)
            return *otherwise;
        if (!value->is_number())
            Fail(Quoted(key) + " must be a number");
        return value->get<float>();
    }

    int Integer(const char* key, int otherwise) const {
        const Json* value = Find(key, true);
        if (!value)
            return otherwise;
        // Read as 64 bits before narrowing, so 3000000000 is refused instead of wrapping into an
        // int. A number written as 2.0 is a floating-point value to the JSON library and is
        // refused too.
        if (!value->is_number_integer() || !std::in_range<int>(value->get<int64_t>()))
            Fail(Quoted(key) + " must be a whole number");
        return value->get<int>();
    }

    bool Flag(const char* key, bool otherwise) const {
        const Json* value = Find(key, true);
        if (!value)
            return otherwise;
        if (!value->is_boolean())
            Fail(Quoted(key) + " must be true or false");
        return value->get<bool>();
    }

    std::string Text(const char* key, std::optional<std::string> otherwise = std::nullopt) const {
        const Json* value = Find(key, otherwise.has_value());
        if (!value)
            return *otherwise;
        if (!value->is_string())
            Fail(Quoted(key) + " must be a text");
        return value->get<std::string>();
    }

    // A name from `names` (the value's position in it).
    template <class E, size_t N>
    E Choice(const char* key, const std::array<std::pair<const char*, E>, N>& names,
             E otherwise) const {
        if (!Has(key))
            return otherwise;
        const std::string given = Text(key);
        // Collects the accepted names during the search, so the list is complete exactly when
        // nothing matched: "wrap": "bounce" fails with "must be one of once, loop, pingPong (not
        // "bounce")". The comparison is case-sensitive.
        std::string known;
        for (const auto& [name, value] : names) {
            if (given == name)
                return value;
            known += std::string(known.empty() ? "" : ", ") + name;
        }
        Fail(Quoted(key) + " must be one of " + known + " (not \"" + given + "\")");
    }

    Color Colour(const char* key, Color otherwise) const {
        const Json* value = Find(key, true);
        if (!value)
            return otherwise;
        // The length is checked along with the element types, so the indexing below stays within
        // the list. [1, 0.5, 0] gets alpha 1; values are not clamped to a range.
        if (!value->is_array() || value->size() < 3 || value->size() > 4 ||
            !std::all_of(value->begin(), value->end(), [](const Json& v) { return v.is_number(); }))
            Fail(Quoted(key) + " must be a list of 3 or 4 numbers (red, green, blue, alpha)");
        const auto& v = *value;
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                v.size() == 4 ? v[3].get<float>() : 1.0f};
    }

    // The objects of a list (none when the key is absent).
    std::vector<Node> List(const char* key) const {
        std::vector<Node> items;
        const Json* value = Find(key, true);
        if (!value)
            return items;
        if (!value->is_array())
            Fail(Quoted(key) + " must be a list");
        // Extends the place by key and index: inside "clips[0]", the second entry of "curves"
        // becomes "clips[0].curves[1]". Building a Node also checks that the entry is an object,
        // so one bad entry fails the list before the caller handles the first.
        for (size_t i = 0; i < value->size(); ++i)
            items.emplace_back(
                (*value)[i], where_,
                (at_.empty() ? "" : at_ + ".") + key + "[" + std::to_string(i) + "]");
        return items;
    }

  private:
    static std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

    // Returns a pointer into the document, or null when an optional key is absent; a required key
    // that is absent throws instead.
    const Json* Find(const char* key, bool optional) const {
        auto it = json_.find(key);
        if (it == json_.end()) {
            if (!optional)
                Fail(Quoted(key) + " is missing");
            return nullptr;
        }
        return &*it;
    }

    // A reference, not a copy: the parsed document must outlive its nodes. FromJson holds it in a
    // local variable until the reading is done.
    const Json& json_;
    std::string where_;
    std::string at_;
};

// These tables hold the spellings a description may use. Choice takes both the matching and the
// wording of its error from them, so a new row serves both.
constexpr std::array<std::pair<const char*, ClipWrap>, 3> kWraps{{
    {"once", ClipWrap::Once},
    {"loop", ClipWrap::Loop},
    {"pingPong", ClipWrap::PingPong},
}};
constexpr std::array<std::pair<const char*, KeyTangent>, 3> kTangents{{
    {"smooth", KeyTangent::Smooth},
    {"linear", KeyTangent::Linear},
    {"constant", KeyTangent::Constant},
}};
constexpr std::array<std::pair<const char*, AnimationParameterType>, 4> kParameterTypes{{
    {"float", AnimationParameterType::Float},
    {"int", AnimationParameterType::Int},
    {"bool", AnimationParameterType::Bool},
    {"trigger", AnimationParameterType::Trigger},
}};
constexpr std::array<std::pair<const char*, ConditionTest>, 6> kTests{{
    {"set", ConditionTest::IsSet},
    {"notSet", ConditionTest::IsNotSet},
    {"greater", ConditionTest::Greater},
    {"less", ConditionTest::Less},
    {"equal", ConditionTest::Equal},
    {"notEqual", ConditionTest::NotEqual},
}};

// The readers take values into names before a call that uses several: C++ leaves the order
// of a call's arguments open, and the error reported must be the first of its place.
std::shared_ptr<AnimationClip> ReadClip(const Node& node) {
    auto clip = std::make_shared<AnimationClip>(node.Text("name"));
    clip->wrap = node.Choice("wrap", kWraps, ClipWrap::Once);
    for (const Node& c : node.List("curves")) {
        AnimationCurve curve;
        for (const Node& key : c.List("keys")) {
            // Time and value are read in separate statements, so a key that lacks both is reported
            // for "time".
            const float time = key.Number("time");
            const float value = key.Number("value");
            curve.AddKey(time, value, key.Choice("tangent", kTangents, KeyTangent::Smooth));
        }
        const std::string property = c.Text("property");
        auto known = AnimatedPropertyNamed(property);
        // The name is looked up after the keys are read, so a bad key is reported ahead of an
        // unknown property.
        if (!known)
            c.Fail("\"property\" names nothing that clips animate (\"" + property + "\")");
        clip->SetCurve(c.Text("path", ""), *known, std::move(curve));
    }
    return clip;
}

// The checks of the state machine itself speak for the place they fail at.
template <class F>
void Checked(const Node& node, F&& f) {
    try {
        f();
    } catch (const std::invalid_argument& e) {
        node.Fail(e.what());
    }
}

// Parameters and states go into the machine before the default state and the transitions, which
// refer to them by name. Keep this order when adding a section.
std::shared_ptr<AnimationStateMachine> ReadStateMachine(
    const Node& node, const std::map<std::string, std::shared_ptr<AnimationClip>>& clips) {
    auto machine = std::make_shared<AnimationStateMachine>(node.Text("name"));
    for (const Node& p : node.List("parameters")) {
        const std::string name = p.Text("name");
        const auto type = p.Choice("type", kParameterTypes, AnimationParameterType::Float);
        const float value = p.Number("default", 0.0f);
        Checked(p, [&] { machine->AddParameter(name, type, value); });
    }
    for (const Node& s : node.List("states")) {
        const std::string clipName = s.Text("clip");
        // States share the clip objects already held by the assets, so a machine and GetClip hand
        // out the same clip. An unknown name is reported at the state that uses it.
        auto clip = clips.find(clipName);
        if (clip == clips.end())
            s.Fail("the description has no clip \"" + clipName + "\"");
        const std::string name = s.Text("name");
        const float speed = s.Number("speed", 1.0f);
        Checked(s, [&] { machine->AddState(name, clip->second, speed); });
    }
    // Without the key the setter is not called, and the machine keeps whatever default it has by
    // itself.
    if (node.Has("defaultState"))
        Checked(node, [&] { machine->set_defaultState(node.Text("defaultState")); });
    for (const Node& t : node.List("transitions")) {
        StateTransition transition;
        transition.from = t.Text("from", "");
        transition.to = t.Text("to");
        transition.duration = t.Number("duration", 0.0f);
        // Assigned just when the key is present, so that leaving it out keeps the transition's own
        // initial value instead of putting a number there.
        if (t.Has("exitTime"))
            transition.exitTime = t.Number("exitTime");
        for (const Node& c : t.List("conditions")) {
            const std::string parameter = c.Text("parameter");
            // A condition without "test" is read as IsSet, and its threshold is 0 unless given.
            const auto test = c.Choice("test", kTests, ConditionTest::IsSet);
            transition.AddCondition(parameter, test, c.Number("threshold", 0.0f));
        }
        Checked(t, [&] { machine->AddTransition(std::move(transition)); });
    }
    return machine;
}

ParticleSettings ReadParticleSettings(const Node& node) {
    ParticleSettings s;
    s.name = node.Text("name");
    // Each optional setting passes its present value as the fallback, so the defaults stay in
    // ParticleSettings and are not repeated here.
    s.duration = node.Number("duration", s.duration);
    s.loop = node.Flag("loop", s.loop);
    s.playOnAwake = node.Flag("playOnAwake", s.playOnAwake);
    s.lifetime = node.Number("lifetime", s.lifetime);
    s.speed = node.Number("speed", s.speed);
    s.size = node.Number("size", s.size);
    s.color = node.Colour("color", s.color);
    s.rate = node.Number("rate", s.rate);
    // The braces matter: the values of a braced list are evaluated left to right, so a bad "time"
    // is reported before a bad "count".
    for (const Node& b : node.List("bursts"))
        s.bursts.push_back({b.Number("time", 0.0f), b.Integer("count", 0)});
    s.maxParticles = node.Integer("maxParticles", s.maxParticles);
    s.gravity = node.Number("gravity", s.gravity);
    // Runs after the last field is read, so that it judges the settings as a whole.
    Checked(node, [&] { s.Check(); });
    return s;
}

template <class T>
void AddNamed(std::map<std::string, T>& into, const std::string& name, T value, const Node& node) {
    // emplace does not overwrite: on a duplicate the first value stays in the map and the second
    // is reported at its own node. Each kind has its own map, so a clip and a state machine may
    // share a name.
    if (!into.emplace(name, std::move(value)).second)
        node.Fail("the name \"" + name + "\" is used twice");
}

}  // namespace

std::shared_ptr<AnimationAssets> AnimationAssets::FromJson(const std::string& text,
                                                           const std::string& where) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw AnimationFormatError(where + " is not valid JSON: " + e.what());
    }
    // Valid JSON that is not an object, such as a bare list, parses without error and is refused
    // here.
    const Node root(json, where, "");
    auto assets = std::make_shared<AnimationAssets>();
    for (const Node& c : root.List("clips")) {
        auto clip = ReadClip(c);
        AddNamed(assets->clips_, clip->name(), clip, c);
    }
    for (const Node& m : root.List("stateMachines")) {
        auto machine = ReadStateMachine(m, assets->clips_);
        AddNamed(assets->machines_, machine->name(), machine, m);
    }
    for (const Node& p : root.List("particles")) {
        ParticleSettings settings = ReadParticleSettings(p);
        // The settings are copied, not moved: the name argument refers into them, and AddNamed
        // still reads it after taking the value.
        AddNamed(assets->particles_, settings.name, settings, p);
    }
    return assets;
}

std::shared_ptr<AnimationAssets> AnimationAssets::Load(const std::filesystem::path& file) {
    return FromJson(ReadWholeFile(file), file.string());
}

std::shared_ptr<AnimationClip> AnimationAssets::GetClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<AnimationStateMachine> AnimationAssets::GetStateMachine(
    const std::string& name) const {
    auto it = machines_.find(name);
    return it == machines_.end() ? nullptr : it->second;
}

// Returns a copy, so a caller can change its settings without affecting the assets, whereas clips
// and state machines are handed out as shared objects.
std::optional<ParticleSettings> AnimationAssets::GetParticleSettings(
    const std::string& name) const {
    auto it = particles_.find(name);
    if (it == particles_.end())
        return std::nullopt;
    return it->second;
}

}  // namespace velmor
