#pragma once

// Every function of the window, text and sound libraries that the shell calls, for the
// table that reaches them (sdl.h): a call to one not listed here fails to link, and each
// listed one is also made a macro there.
#define VELMOR_SDL_FUNCTIONS(X)     \
    X(SDL_BuildAudioCVT)            \
    X(SDL_CaptureMouse)             \
    X(SDL_ClearError)               \
    X(SDL_CloseAudioDevice)         \
    X(SDL_ConvertAudio)             \
    X(SDL_CreateRenderer)           \
    X(SDL_CreateSystemCursor)       \
    X(SDL_CreateTexture)            \
    X(SDL_CreateTextureFromSurface) \
    X(SDL_CreateWindow)             \
    X(SDL_DestroyRenderer)          \
    X(SDL_DestroyTexture)           \
    X(SDL_DestroyWindow)            \
    X(SDL_FreeCursor)               \
    X(SDL_FreeSurface)              \
    X(SDL_FreeWAV)                  \
    X(SDL_GL_GetDrawableSize)       \
    X(SDL_GameControllerGetAxis)    \
    X(SDL_GameControllerGetButton)  \
    X(SDL_GameControllerOpen)       \
    X(SDL_GetClipboardText)         \
    X(SDL_GetCurrentAudioDriver)    \
    X(SDL_GetCurrentVideoDriver)    \
    X(SDL_GetError)                 \
    X(SDL_GetGlobalMouseState)      \
    X(SDL_GetKeyboardFocus)         \
    X(SDL_GetModState)              \
    X(SDL_GetMouseFocus)            \
    X(SDL_GetMouseState)            \
    X(SDL_GetPerformanceCounter)    \
    X(SDL_GetPerformanceFrequency)  \
    X(SDL_GetRenderTarget)          \
    X(SDL_GetRendererInfo)          \
    X(SDL_GetRendererOutputSize)    \
    X(SDL_GetWindowFlags)           \
    X(SDL_GetWindowPosition)        \
    X(SDL_GetWindowSize)            \
    X(SDL_InitSubSystem)            \
    X(SDL_LoadWAV_RW)               \
    X(SDL_Log)                      \
    X(SDL_OpenAudioDevice)          \
    X(SDL_PauseAudioDevice)         \
    X(SDL_PollEvent)                \
    X(SDL_QueryTexture)             \
    X(SDL_QuitSubSystem)            \
    X(SDL_RWFromConstMem)           \
    X(SDL_RenderClear)              \
    X(SDL_RenderGeometry)           \
    X(SDL_RenderGeometryRaw)        \
    X(SDL_RenderGetClipRect)        \
    X(SDL_RenderGetScale)           \
    X(SDL_RenderGetViewport)        \
    X(SDL_RenderIsClipEnabled)      \
    X(SDL_RenderPresent)            \
    X(SDL_RenderReadPixels)         \
    X(SDL_RenderSetClipRect)        \
    X(SDL_RenderSetViewport)        \
    X(SDL_ResetHint)                \
    X(SDL_SetClipboardText)         \
    X(SDL_SetCursor)                \
    X(SDL_SetHint)                  \
    X(SDL_SetHintWithPriority)      \
    X(SDL_SetRenderDrawBlendMode)   \
    X(SDL_SetRenderDrawColor)       \
    X(SDL_SetRenderTarget)          \
    X(SDL_SetTextureBlendMode)      \
    X(SDL_SetTextureScaleMode)      \
    X(SDL_SetWindowFullscreen)      \
    X(SDL_ShowCursor)               \
    X(SDL_UpdateTexture)            \
    X(SDL_WarpMouseInWindow)        \
    X(SDL_free)                     \
    X(SDL_getenv)

#define VELMOR_TTF_FUNCTIONS(X)       \
    X(TTF_CloseFont)                  \
    X(TTF_Init)                       \
    X(TTF_OpenFont)                   \
    X(TTF_Quit)                       \
    X(TTF_RenderUTF8_Blended_Wrapped) \
    X(TTF_WasInit)

#define VELMOR_ALSA_FUNCTIONS(X) X(snd_lib_error_set_handler)
