#include "platform/sdk/simulated_sdk_answers.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "platform/base/read_whole_file.h"

namespace velmor {

namespace {

using Json = nlohmann::ordered_json;

// A misspelt key would otherwise be skipped, and the flow it meant to steer
// would silently take its default.
template <class Record>
void CheckKnownKeys(const Json& json, const std::string& where, const std::string& path) {
    if (!json.is_object())
        return;  // reading the record reports it
    std::vector<std::string> known;
    std::apply([&](const auto&... field) { (known.emplace_back(field.name), ...); },
               Record::kFields);
    for (const auto& [key, value] : json.items())
        if (std::find(known.begin(), known.end(), key) == known.end())
            throw JsonRecordError(where + ": unknown key \"" + path + key + "\"");
}

void CheckOutcome(const std::string& value, std::initializer_list<const char*> allowed,
                  const std::string& where, const std::string& key) {
    std::string list;
    for (const char* outcome : allowed) {
        if (value == outcome)
            return;
        list += list.empty() ? outcome : std::string(", ") + outcome;
    }
    throw JsonRecordError(where + ": \"" + key + "\" must be one of " + list);
}

void CheckKeys(const Json& json, const std::string& where) {
    using Answers = SimulatedSdkAnswers;
    CheckKnownKeys<Answers>(json, where, "");
    if (!json.is_object())
        return;
    if (auto channel = json.find("channel"); channel != json.end()) {
        CheckKnownKeys<Answers::Channel>(*channel, where, "channel.");
        if (channel->is_object()) {
            if (auto user = channel->find("user"); user != channel->end())
                CheckKnownKeys<Answers::User>(*user, where, "channel.user.");
            if (auto functions = channel->find("functions");
                functions != channel->end() && functions->is_array())
                for (const auto& function : *functions)
                    CheckKnownKeys<Answers::Function>(function, where, "channel.functions.");
        }
    }
    if (auto analytics = json.find("analytics"); analytics != json.end())
        CheckKnownKeys<Answers::Analytics>(*analytics, where, "analytics.");
    if (auto attribution = json.find("attribution"); attribution != json.end())
        CheckKnownKeys<Answers::Attribution>(*attribution, where, "attribution.");
}

SimulatedSdkAnswers& CurrentAnswers() {
    static SimulatedSdkAnswers answers;
    return answers;
}

}  // namespace

SimulatedSdkAnswers SimulatedSdkAnswers::Parse(const std::string& text, const std::string& where) {
    Json json = ParseJsonText(text, where);
    CheckKeys(json, where);
    SimulatedSdkAnswers answers;
    RecordFromJson(json, answers, where);
    CheckOutcome(answers.channel.init, {"success", "failed"}, where, "channel.init");
    CheckOutcome(answers.channel.login, {"success", "failed", "switch"}, where, "channel.login");
    CheckOutcome(answers.channel.pay, {"success", "cancel", "failed"}, where, "channel.pay");
    return answers;
}

SimulatedSdkAnswers SimulatedSdkAnswers::ReadFile(const std::filesystem::path& file) {
    return Parse(ReadWholeFile(file), file.string());
}

const SimulatedSdkAnswers& SimulatedSdkAnswers::Current() {
    return CurrentAnswers();
}

void SimulatedSdkAnswers::Set(SimulatedSdkAnswers answers) {
    CurrentAnswers() = std::move(answers);
}

}  // namespace velmor
