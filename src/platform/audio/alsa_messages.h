#pragma once

#include <string>
#include <vector>

namespace velmor {

// While alive, what the ALSA library would print on standard error (it does so while SDL
// probes for a sound card, even when SDL then falls back) is kept here instead, for the
// caller to put in its own log line. One at a time, on the thread that opens the device.
class AlsaMessages {
  public:
    AlsaMessages();
    ~AlsaMessages();
    AlsaMessages(const AlsaMessages&) = delete;
    AlsaMessages& operator=(const AlsaMessages&) = delete;

    // The last message so far, which says what the probing ended on, with the number of
    // earlier ones (empty when there were none); clears them.
    std::string Take();
};

}  // namespace velmor
