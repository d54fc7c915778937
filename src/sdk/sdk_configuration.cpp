/*
 * Holds the one configuration of the process and refuses malformed values before they take effect.
 * Install checks the new values, loads the simulated answers if a file is named, and only then
 * overwrites the shared object that Current hands out, so a throw on the way leaves the old
 * configuration in place.
 */
#include "sdk/sdk_configuration.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/sdk/simulated_sdk_answers.h"

namespace velmor {

namespace {

// The local static is built on first use, so Current works even before Install. Install assigns
// into this same object, so references obtained earlier see the new values.
SdkConfiguration& CurrentConfiguration() {
    static SdkConfiguration configuration;
    return configuration;
}

void CheckUmengKey(const std::string& key, const char* setting) {
    if (key.empty())
        return;
    const bool hex = std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
    if (key.size() != 24 || !hex)
        throw SdkConfigurationError(std::string(setting) +
                                    " must be 24 lower-case hexadecimal digits");
}

// A scheme and a host (with an optional port), nothing after: the paths are appended.
void CheckHost(const std::string& address, const char* setting) {
    if (address.empty())
        return;
    std::string_view rest = address;
    if (rest.starts_with("https://"))
        rest.remove_prefix(8);
    else if (rest.starts_with("http://"))
        rest.remove_prefix(7);
    else
        throw SdkConfigurationError(std::string(setting) + " must begin with http:// or https://");
    // The cast matters where char is signed: byte 0xC3 would be -61 there and be refused like a
    // control character, while as unsigned it is 195 and passes.
    const bool plainHost = !rest.empty() && std::none_of(rest.begin(), rest.end(), [](char c) {
        return c == '/' || c == '?' || c == '#' || c == '@' || c == '\\' ||
               static_cast<unsigned char>(c) <= ' ';
    });
    if (!plainHost)
        throw SdkConfigurationError(std::string(setting) +
                                    " must be a scheme and a host only, without a path");
}

}  // namespace

void SdkConfiguration::Check() const {
    CheckUmengKey(umengIosKey, "umeng-ios-key");
    CheckUmengKey(umengAndroidKey, "umeng-android-key");
    CheckHost(analyticsHost, "analytics-host");
    CheckHost(analyticsOverseasHost, "analytics-overseas-host");
}

const SdkConfiguration& SdkConfiguration::Current() {
    return CurrentConfiguration();
}

void SdkConfiguration::Install(SdkConfiguration configuration) {
    configuration.Check();
    // Without a file, answers set by an earlier Install stay in force.
    if (configuration.simulatedAnswers)
        SimulatedSdkAnswers::Set(SimulatedSdkAnswers::ReadFile(*configuration.simulatedAnswers));
    CurrentConfiguration() = std::move(configuration);
}

}  // namespace velmor
