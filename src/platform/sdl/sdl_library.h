#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <alsa/asoundlib.h>

#include <stdexcept>
#include <string>

#include "platform/sdl/sdl_functions.h"

namespace velmor {

// The window, text or sound library could not be loaded.
class SdlLibraryError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The functions of the window library (SDL), its font library and the sound library under
// it, found when the first of them is called. Linked to the program, they and the fifty
// libraries they bring (the display and sound servers') were mapped and relocated at every
// start, a quarter of a run that opens no window and plays no sound.
struct SdlFunctions {
#define VELMOR_SDL_MEMBER(name) decltype(&::name) name;
    VELMOR_SDL_FUNCTIONS(VELMOR_SDL_MEMBER)
    VELMOR_TTF_FUNCTIONS(VELMOR_SDL_MEMBER)
    VELMOR_ALSA_FUNCTIONS(VELMOR_SDL_MEMBER)
#undef VELMOR_SDL_MEMBER
};

// Loads the libraries on the first call, from any thread; throws SdlLibraryError naming
// the library and the loader's reason, on that call and every later one.
const SdlFunctions& Sdl();

// Loads the libraries where a failure is the caller's own error: `Error(context + reason)`.
template <typename Error>
void LoadSdlOr(const std::string& context) {
    try {
        Sdl();
    } catch (const SdlLibraryError& e) {
        throw Error(context + e.what());
    }
}

}  // namespace velmor
