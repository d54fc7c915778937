#include "platform/sdl/sdl_library.h"

#include <dlfcn.h>

#include <string>

namespace velmor {

namespace {

// The libraries' ABI names, as the program was built against them.
constexpr const char* kSdl = "libSDL2-2.0.so.0";
constexpr const char* kTtf = "libSDL2_ttf-2.0.so.0";
constexpr const char* kAlsa = "libasound.so.2";
// The version the ALSA headers bind the error handler's setter to.
constexpr const char* kAlsaVersion = "ALSA_0.9";

std::string LoaderReason() {
    const char* reason = dlerror();
    return reason ? reason : "no reason given";
}

// Never closed: the libraries' threads and handlers live as long as the program.
void* Open(const char* library) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        throw SdlLibraryError("the library " + std::string(library) + " does not load (" +
                              LoaderReason() + "): install it to open a window or play sound");
    return handle;
}

template <typename Function>
void Find(void* handle, const char* library, const char* name, Function& function,
          const char* version = nullptr) {
    void* found = version ? dlvsym(handle, name, version) : dlsym(handle, name);
    if (!found)
        throw SdlLibraryError("the library " + std::string(library) + " has no " + name + " (" +
                              LoaderReason() + "): install the version it was built with");
    function = reinterpret_cast<Function>(found);
}

SdlFunctions Load() {
    SdlFunctions functions{};
    void* sdl = Open(kSdl);
#define VELMOR_FIND_IN_SDL(name) Find(sdl, kSdl, #name, functions.name);
    VELMOR_SDL_FUNCTIONS(VELMOR_FIND_IN_SDL)
#undef VELMOR_FIND_IN_SDL
    void* ttf = Open(kTtf);
#define VELMOR_FIND_IN_TTF(name) Find(ttf, kTtf, #name, functions.name);
    VELMOR_TTF_FUNCTIONS(VELMOR_FIND_IN_TTF)
#undef VELMOR_FIND_IN_TTF
    void* alsa = Open(kAlsa);
#define VELMOR_FIND_IN_ALSA(name) Find(alsa, kAlsa, #name, functions.name, kAlsaVersion);
    VELMOR_ALSA_FUNCTIONS(VELMOR_FIND_IN_ALSA)
#undef VELMOR_FIND_IN_ALSA
    return functions;
}

}  // namespace

const SdlFunctions& Sdl() {
    // A failed load is kept, so each later call says the same instead of trying again.
    static const struct Loaded {
        SdlFunctions functions{};
        std::string failure;
        Loaded() {
            try {
                functions = Load();
            } catch (const SdlLibraryError& e) {
                failure = e.what();
            }
        }
    } loaded;
    if (!loaded.failure.empty())
        throw SdlLibraryError(loaded.failure);
    return loaded.functions;
}

}  // namespace velmor
