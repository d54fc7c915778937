#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace velmor {

// A setting of the SDK bridges that cannot be used; the text names the setting,
// never its value.
class SdkConfigurationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Values the build supplies to the SDK bridges (docs/configuration.md). They come
// from velmor.json or flags at start-up; none is compiled in or logged.
struct SdkConfiguration {
    std::string umengIosKey;      // 24 lower-case hexadecimal digits, or empty
    std::string umengAndroidKey;  // 24 lower-case hexadecimal digits, or empty
    // Base addresses (scheme and host) of the custom analytics collection; empty
    // when the build reports to none.
    std::string analyticsHost;
    std::string analyticsOverseasHost;
    // The answers of the desktop SDK simulators; their defaults when not given.
    std::optional<std::filesystem::path> simulatedAnswers;

    // Throws SdkConfigurationError for a value of the wrong form.
    void Check() const;

    // The configuration of the process (empty values until installed).
    static const SdkConfiguration& Current();
    // Checks it, reads the simulated answers it names (SimulatedSdkAnswers::Set)
    // and makes it current; nothing changes when one of these fails.
    static void Install(SdkConfiguration configuration);
};

}  // namespace velmor
